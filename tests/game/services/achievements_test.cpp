/*
 * Checks the achievement rules against a table that holds, for each rule, its rooms and its
 * conditions. A condition is a pair of functions, one that makes it true in the game and one that
 * narrowly breaks it. The fixture visits a room, resets the state, applies the conditions with at
 * most one of them broken, and then calls the judging functions directly. The scripted store
 * records what was granted, and the tests compare that with the rule's place in the table. Further
 * tests cover a partner's completed path and the rule that depends on the other achievements.
 */
#include "game/services/achievements.h"

#include "game/services/scripted.h"

namespace vq::test {
namespace {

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
  // The lambdas copy the field pointer and the values, because they run long after this call has
  // returned.
  return {[=](Game& game) { game.state.*field = right; }, [=](Game& game) { game.state.*field = wrong; }};
}

Condition day(int number) { return is(&State::whichDay, number, number - 1); }
// The miss is morning, so a rule that asks for morning can't use this helper: its miss would still
// meet it.
Condition time(DayTime right) { return is(&State::dayTime, right, morning); }
Condition ending(Ending which) {
  return is(&State::whichEnd, which, which == Ending::vornal ? Ending::quibri : Ending::vornal);
}
Condition key(Key which, int right, int wrong) {
  return {[=](Game& game) { game.progress.set(which, right); },
          [=](Game& game) { game.progress.set(which, wrong); }};
}

Conditions found(std::initializer_list<Key> keys, Conditions others = {}) {
  // The keys go after the conditions passed in, and a found thing has the value 2, with 0 as its
  // miss.
  for (const Key each : keys) others.push_back(key(each, 2, 0));
  return others;
}

Conditions faithfulTo(Partner partner, Conditions others) {
  // A miss takes the partner away from one of the three choices and leaves the other two in place.
  for (const auto field : {&State::whichMega1, &State::whichMega2, &State::whichMega3})
    others.push_back(is(field, partner, none));
  // Here 1 is the value that counts and 2 the miss, unlike in found(), where 2 is the value that
  // meets the condition.
  for (const Key each : {"megadate01_07"_key, "megadate02_07"_key, "megadate03_13a"_key})
    others.push_back(key(each, 1, 2));
  return others;
}

/// The first and the last partner may be the same.
Conditions fickle(Conditions others) {
  // Met, the choices run radove, vozi, radove. Each miss makes two neighbours equal: breaking the
  // first gives vozi, vozi, radove, and breaking the second gives radove three times.
  others.insert(others.end(), {is(&State::whichMega1, radove, vozi), is(&State::whichMega2, vozi, radove),
                               is(&State::whichMega3, radove, vozi)});
  return others;
}

Conditions endedWith(Partner partner) {
  return {ending(Ending::vornal), is(&State::whichComplete, partner, none)};
}

/// By partner.
const Conditions stories[] = {
    found({"com_pages1"_key, "com_pages2"_key, "com_pages3"_key, "com2_pages4"_key, "com3_pages5"_key,
           "com3_cutRadoveBody"_key}),
    found({"cav_voziKnife"_key, "cav2_renBody"_key, "cav2_voziNotes01"_key, "cav3_cutVoziBody"_key}),
    found({"clb_schem01"_key, "clb_schem02"_key, "clb2_schematics"_key, "clb3_schem04"_key,
           "clb3_cutVoveraBody3"_key}),
    found({"agr_dogPhoto"_key, "agr2_labCoat01"_key, "agr3_davaDodudozBody"_key, "agr3_cutRizoduBody"_key})};

const Condition relayBroughtHome{
    [](Game& game) { game.state.missions[{Site::comms}] = MissionState::broughtHome; },
    [](Game& game) { game.state.missions[{Site::comms}] = MissionState::synced; }};

struct Rule {
  std::string name;
  std::vector<Room> rooms;  ///< Empty: anywhere.
  // Some rules copy an entry of stories. Constants in one source file are initialised in the order
  // of their definition, so stories must stay above the table.
  Conditions conditions;
};

/// From index 1.
const Rule rules[] = {
    {"ach_what_a_week", {"colAPlayerRoom"_room}, {day(6), time(waking)}},
    {"ach_double_rotation", {"colAPlayerRoom"_room}, {day(11), time(waking)}},
    {"ach_are_we_there_yet", {"colAPlayerRoom"_room}, {day(16), time(waking)}},
    {"ach_voracious_reader", {"comms3D5right"_room}, stories[0]},
    {"ach_grease_monkey", {"colB3ship"_room}, stories[2]},
    {"ach_its_complicated", {"caves3core"_room}, stories[1]},
    {"ach_green_thumb", {"agro302"_room, "agro3hub"_room}, stories[3]},
    {"ach_unlikely_couple",
     {"agro304"_room, "agro307"_room, "agro3left"_room, "agro3right"_room},
     found({"agr2_labCoat01"_key, "agr2_dataCard01"_key, "agr2_terminal02"_key, "agr3_dodudozDatapad"_key,
            "agr3_davaDodudozBody"_key})},
    {"ach_science_nerd", {}, {day(10), time(night), key("megadate02_01"_key, 2, 3)}},
    {"ach_a_shoulder_to_cry_on",
     {"holoSim"_room},
     {day(5), is(&State::whoDate, radove, vozi), key("megadate01_03d"_key, 2, 1)}},
    {"ach_back_in_one_piece", {}, {day(1), time(back), relayBroughtHome}},
    {"ach_check_the_or",
     {"colB2OR"_room},
     found({"clb2_meds04"_key, "clb2_medRec02"_key, "clb2_xuBody"_key, "clb2_ORequip"_key,
            "clb2_dataCard01"_key})},
    {"ach_i_didnt_mean_it",
     {"dateVozi03_01"_room, "dateVozi03_02c"_room},
     {time(night), key("dat_vozi02_03"_key, 3, 2), key("dat_vozi03_01"_key, 3, 2)}},
    {"ach_happy_birthday_brannoc",
     {"terraRoom02"_room, "terraHall01"_room},
     found({"ter_table"_key, "ter_tarvelBody"_key, "ter_ossekBody"_key})},
    {"ach_sweet_talker",
     {"holoSim"_room, "holoSim_act4"_room},
     faithfulTo(rizodu, {day(15), time(afterDate)})},
    {"ach_the_communicator", {"titleTheEnd"_room}, endedWith(radove)},
    {"ach_the_director", {"titleTheEnd"_room}, endedWith(vovera)},
    {"ach_the_botanist", {"titleTheEnd"_room}, endedWith(rizodu)},
    {"ach_the_explorer", {"titleTheEnd"_room}, endedWith(vozi)},
    {"ach_playing_the_field", {"aiRoom_act4"_room}, fickle({day(16), time(evening)})},
    {"ach_it_was_you_all_along", {"titleTheEnd"_room}, fickle({ending(Ending::quibri)})},
    {"ach_vornal", {"titleEndCredits"_room}, {ending(Ending::vornal)}},
    {"ach_quibri", {"titleEndCredits"_room}, {ending(Ending::quibri)}},
    {"ach_roll_call", {"cut_day01_sync"_room}, {is(&State::bodyCount, 28, 27)}},
};

/// The store is there to be granted to, but the build has no controller, so the test does the judging.
class Achievements : public testing::Test {
 protected:
  // Puts the game into a rule's situation, with one condition broken if missed is given. That
  // pointer must point into the same vector as conditions, since the broken one is recognised by
  // its address and not by its value.
  void arrange(Room room, const Conditions& conditions, const Condition* missed = nullptr) {
    stage.visit(room);
    // The reset follows the visit, so that nothing the room wrote on entry can meet or break a
    // condition.
    stage.state() = {};
    stage.progress() = {};
    for (const Condition& each : conditions) (&each == missed ? each.miss : each.meet)(stage.game());
    // Entering the room may already have granted something, so the record is emptied last.
    store.granted.clear();
    store.grantedNames.clear();
  }

  // Returns the store's own set, not a copy, so the next arrange() empties what the caller sees.
  const std::set<int>& judged() {
    judgeSweepRules(stage.game());
    judgeRoomStartRules(stage.game());
    return store.granted;
  }

  // Declared before the stage, which holds a pointer to it, and therefore destroyed after it.
  ScriptedDesktop store;
  Linked stage{{}, {.desktopStore = &store}};
};

TEST_F(Achievements, EachRuleGrantsItsOwnAndWithholdsForAnyOneMiss) {
  int index = 0;
  for (const auto& [name, rooms, conditions] : rules) {
    SCOPED_TRACE(name);
    // Raised before use, so the first rule has index 1. Index 0 belongs to the rule that
    // TheMetaRuleNeedsAllButTheRollCall checks.
    ++index;
    // These are the rules that the sweep grants; the rest wait for a room start. For example,
    // index 9 is ach_science_nerd, which is swept, and 22 is ach_vornal, which is not.
    const bool swept = (index >= 4 && index <= 14) || index == 24;
    for (const Room room : rooms.empty() ? std::vector{"colAhub"_room} : rooms) {
      arrange(room, conditions);
      judgeSweepRules(stage.game());
      EXPECT_EQ(store.granted.contains(index), swept);
      // judged() sweeps a second time. The single name expected below shows that a rule already
      // granted is not unlocked again.
      EXPECT_THAT(judged(), ElementsAre(index));
      EXPECT_THAT(store.grantedNames, ElementsAre(name));
      for (const Condition& missed : conditions) {
        arrange(room, conditions, &missed);
        // Another rule may be granted here: breaking the ending of ach_vornal sets the one that
        // ach_quibri asks for in the same room. So the check is for this index alone.
        EXPECT_FALSE(judged().contains(index)) << "condition " << &missed - conditions.data();
      }
    }
    // With all conditions met in a room that no rule lists, a rule may be granted just when it
    // names no rooms.
    arrange(Stage::testRoom, conditions);
    EXPECT_EQ(judged().contains(index), rooms.empty());
  }
}

TEST_F(Achievements, APartnersPathIsCompleteOnlyWithEveryDateAndTheWholeStory) {
  for (const Partner partner : {radove, vozi, vovera, rizodu}) {
    // The partner's index picks the story, so stories must keep the order of the Partner values.
    Conditions path = faithfulTo(partner, stories[indexOf(partner)]);
    path.insert(path.end(), {day(16), time(evening)});
    arrange("aiRoom_act4"_room, path);
    judged();
    EXPECT_EQ(stage.state().whichComplete, partner);
    // The path no longer grows at this point, so the addresses handed to arrange() stay valid.
    for (const Condition& missed : path) {
      arrange("aiRoom_act4"_room, path, &missed);
      judged();
      EXPECT_EQ(stage.state().whichComplete, none);
    }
  }
}

TEST_F(Achievements, TheMetaRuleNeedsAllButTheRollCall) {
  for (int lacking = 1; lacking <= 24; ++lacking) {
    store.granted.clear();
    // Fills the record directly, without names, so that grantedNames holds just what the meta rule
    // unlocks.
    for (int index = 1; index <= 24; ++index)
      if (index != lacking) store.granted.insert(index);
    judgeMetaRule(stage.game());
    EXPECT_EQ(store.granted.contains(0), lacking == 24) << lacking;
  }
  // The names are not cleared between rounds, so a single entry means one grant in all 24 of them.
  EXPECT_THAT(store.grantedNames, ElementsAre("ach_space_pioneer"));
}

}  // namespace
}  // namespace vq::test
