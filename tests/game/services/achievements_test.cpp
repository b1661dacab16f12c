#include "game/services/achievements.h"

#include "game/services/scripted.h"

namespace vq::test {
namespace {

using enum Room;
using enum DayTime;
using enum Partner;
using testing::ElementsAre;

/// One thing that a rule asks for, and a near miss of it.
struct Condition {
  std::function<void(Game&)> meet;
  std::function<void(Game&)> miss;
};
using Conditions = std::vector<Condition>;

template <typename Owner, typename Value>
Condition is(Value Owner::*field, Value right, Value wrong) {
  return {[=](Game& game) { game.state.*field = right; }, [=](Game& game) { game.state.*field = wrong; }};
}

Condition day(int number) { return is(&State::whichDay, number, number - 1); }
Condition time(DayTime right) { return is(&State::dayTime, right, morning); }
Condition ending(Ending which) {
  return is(&State::whichEnd, which, which == Ending::vornal ? Ending::quibri : Ending::vornal);
}
Condition key(Key which, int right, int wrong) {
  return {[=](Game& game) { game.progress.set(which, right); },
          [=](Game& game) { game.progress.set(which, wrong); }};
}

Conditions found(std::initializer_list<Key> keys, Conditions others = {}) {
  for (const Key each : keys) others.push_back(key(each, 2, 0));
  return others;
}

Conditions faithfulTo(Partner partner, Conditions others) {
  for (const auto field : {&State::whichMega1, &State::whichMega2, &State::whichMega3})
    others.push_back(is(field, partner, none));
  for (const Key each : {ItemKey::megadate01_07, ItemKey::megadate02_07, ItemKey::megadate03_13a})
    others.push_back(key(each, 1, 2));
  return others;
}

/// The first and the last partner may be the same.
Conditions fickle(Conditions others) {
  others.insert(others.end(), {is(&State::whichMega1, radove, vozi), is(&State::whichMega2, vozi, radove),
                               is(&State::whichMega3, radove, vozi)});
  return others;
}

Conditions endedWith(Partner partner) {
  return {ending(Ending::vornal), is(&State::whichComplete, partner, none)};
}

/// By partner.
const Conditions stories[] = {
    found({com_pages1, com_pages2, com_pages3, com2_pages4, com3_pages5, com3_cutRadoveBody}),
    found({cav_voziKnife, cav2_renBody, cav2_voziNotes01, cav3_cutVoziBody}),
    found({clb_schem01, clb_schem02, clb2_schematics, clb3_schem04, clb3_cutVoveraBody3}),
    found({agr_dogPhoto, agr2_labCoat01, agr3_davaDodudozBody, agr3_cutRizoduBody})};

const Condition relayBroughtHome{
    [](Game& game) { game.state.missions[{Site::comms}] = MissionState::broughtHome; },
    [](Game& game) { game.state.missions[{Site::comms}] = MissionState::synced; }};

struct Rule {
  std::string name;
  std::vector<Room> rooms;  ///< Empty: anywhere.
  Conditions conditions;
};

/// From index 1.
const Rule rules[] = {
    {"ach_what_a_week", {colAPlayerRoom}, {day(6), time(waking)}},
    {"ach_double_rotation", {colAPlayerRoom}, {day(11), time(waking)}},
    {"ach_are_we_there_yet", {colAPlayerRoom}, {day(16), time(waking)}},
    {"ach_voracious_reader", {comms3D5right}, stories[0]},
    {"ach_grease_monkey", {colB3ship}, stories[2]},
    {"ach_its_complicated", {caves3core}, stories[1]},
    {"ach_green_thumb", {agro302, agro3hub}, stories[3]},
    {"ach_unlikely_couple",
     {agro304, agro307, agro3left, agro3right},
     found({agr2_labCoat01, agr2_dataCard01, agr2_terminal02, agr3_dodudozDatapad, agr3_davaDodudozBody})},
    {"ach_science_nerd", {}, {day(10), time(night), key(ItemKey::megadate02_01, 2, 3)}},
    {"ach_a_shoulder_to_cry_on",
     {holoSim},
     {day(5), is(&State::whoDate, radove, vozi), key(ItemKey::megadate01_03d, 2, 1)}},
    {"ach_back_in_one_piece", {}, {day(1), time(back), relayBroughtHome}},
    {"ach_check_the_or",
     {colB2OR},
     found({clb2_meds04, clb2_medRec02, clb2_xuBody, clb2_ORequip, clb2_dataCard01})},
    {"ach_i_didnt_mean_it",
     {dateVozi03_01, dateVozi03_02c},
     {time(night), key(dat_vozi02_03, 3, 2), key(dat_vozi03_01, 3, 2)}},
    {"ach_happy_birthday_brannoc",
     {terraRoom02, terraHall01},
     found({ter_table, ter_tarvelBody, ter_ossekBody})},
    {"ach_sweet_talker", {holoSim, holoSim_act4}, faithfulTo(rizodu, {day(15), time(afterDate)})},
    {"ach_the_communicator", {titleTheEnd}, endedWith(radove)},
    {"ach_the_director", {titleTheEnd}, endedWith(vovera)},
    {"ach_the_botanist", {titleTheEnd}, endedWith(rizodu)},
    {"ach_the_explorer", {titleTheEnd}, endedWith(vozi)},
    {"ach_playing_the_field", {aiRoom_act4}, fickle({day(16), time(evening)})},
    {"ach_it_was_you_all_along", {titleTheEnd}, fickle({ending(Ending::quibri)})},
    {"ach_vornal", {titleEndCredits}, {ending(Ending::vornal)}},
    {"ach_quibri", {titleEndCredits}, {ending(Ending::quibri)}},
    {"ach_roll_call", {cut_day01_sync}, {is(&State::bodyCount, 28, 27)}},
};

/// The store is there to be granted to, but the build has no controller, so the test does the judging.
class Achievements : public testing::Test {
 protected:
  void arrange(Room room, const Conditions& conditions, const Condition* missed = nullptr) {
    stage.visit(room);
    stage.state() = {};
    stage.progress() = {};
    for (const Condition& each : conditions) (&each == missed ? each.miss : each.meet)(stage.game());
    store.granted.clear();
    store.grantedNames.clear();
  }

  const std::set<int>& judged() {
    judgeSweepRules(stage.game());
    judgeRoomStartRules(stage.game());
    return store.granted;
  }

  ScriptedDesktop store;
  Linked stage{{}, {.desktopStore = &store}};
};

TEST_F(Achievements, EachRuleGrantsItsOwnAndWithholdsForAnyOneMiss) {
  int index = 0;
  for (const auto& [name, rooms, conditions] : rules) {
    SCOPED_TRACE(name);
    ++index;
    const bool swept = (index >= 4 && index <= 14) || index == 24;
    for (const Room room : rooms.empty() ? std::vector{colAhub} : rooms) {
      arrange(room, conditions);
      judgeSweepRules(stage.game());
      EXPECT_EQ(store.granted.contains(index), swept);
      EXPECT_THAT(judged(), ElementsAre(index));
      EXPECT_THAT(store.grantedNames, ElementsAre(name));
      for (const Condition& missed : conditions) {
        arrange(room, conditions, &missed);
        EXPECT_FALSE(judged().contains(index)) << "condition " << &missed - conditions.data();
      }
    }
    arrange(Stage::testRoom, conditions);
    EXPECT_EQ(judged().contains(index), rooms.empty());
  }
}

TEST_F(Achievements, APartnersPathIsCompleteOnlyWithEveryDateAndTheWholeStory) {
  for (const Partner partner : {radove, vozi, vovera, rizodu}) {
    Conditions path = faithfulTo(partner, stories[indexOf(partner)]);
    path.insert(path.end(), {day(16), time(evening)});
    arrange(aiRoom_act4, path);
    judged();
    EXPECT_EQ(stage.state().whichComplete, partner);
    for (const Condition& missed : path) {
      arrange(aiRoom_act4, path, &missed);
      judged();
      EXPECT_EQ(stage.state().whichComplete, none);
    }
  }
}

TEST_F(Achievements, TheMetaRuleNeedsAllButTheRollCall) {
  for (int lacking = 1; lacking <= 24; ++lacking) {
    store.granted.clear();
    for (int index = 1; index <= 24; ++index)
      if (index != lacking) store.granted.insert(index);
    judgeMetaRule(stage.game());
    EXPECT_EQ(store.granted.contains(0), lacking == 24) << lacking;
  }
  EXPECT_THAT(store.grantedNames, ElementsAre("ach_space_pioneer"));
}

}  // namespace
}  // namespace vq::test
