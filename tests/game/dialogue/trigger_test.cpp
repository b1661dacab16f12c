/*
 * Puts dialogue triggers where the player stands and compares the pages that come up and the keys
 * that are recorded. Most tests set the clock with at, enter a fresh room through walkInto and
 * judge by the number of pages, where none means that the trigger stayed silent. Progress lasts
 * for the whole test while rooms are rebuilt, so the order of the cases in a table matters.
 */
#include "game/dialogue/trigger.h"

#include "fixture.h"
#include "game/dialogue/hint.h"

namespace vq::test {
namespace {

class Triggers : public Dialogue {
 protected:
  // Accepts loose TriggerSettings as well as a NamedTrigger. The setup holds its own copy of what,
  // and the choices answer the questions in the order they come up.
  template <typename What>
  Pages walkInto(What what, const std::vector<Choice>& choices = {}) {
    visit([what](RoomSetup& room) { trigger(room, here, what); });
    return readOn(*this, choices);
  }

  // Sets the clock that the gates are compared with, so call it before walkInto.
  void at(int day, DayTime time) {
    state().whichDay = day;
    state().dayTime = time;
  }
};

TEST_F(Triggers, FireOnceAndOnlyThroughTheirGates) {
  at(3, DayTime::evening);
  // The cases share one key and build on each other. The fourth fires but records nothing because
  // of dontSet, so the fifth can fire too; the fifth records the key, and that silences the sixth.
  // Nothing here records com_lamp1: a killIf key removes its trigger while it is unset.
  const std::pair<TriggerSettings, bool> cases[] = {
      {{.globSet = "com_tr1"_key, .table = plain, .myDay = 4}, false},
      {{.globSet = "com_tr1"_key, .table = plain, .myDayTime = DayTime::night}, false},
      {{.globSet = "com_tr1"_key, .table = plain, .killIf = "com_lamp1"_key}, false},
      {{.globSet = "com_tr1"_key, .table = plain, .dontSet = true}, true},
      {{.globSet = "com_tr1"_key, .table = plain, .myDay = 3, .myDayTime = DayTime::evening}, true},
      {{.globSet = "com_tr1"_key, .table = plain}, false}};
  for (const auto& [settings, fires] : cases) {
    EXPECT_EQ(walkInto(settings).size(), fires ? 2 : 0);
    // The trigger is gone whether it spoke or was ruled out.
    EXPECT_FALSE(game().world.exists<objTriggerVert1>());
  }
}

TEST_F(Triggers, ASpawnedOneFollowsThePlayerUntilItCanSpeak) {
  // This talk occupies the text box but leaves the player free to move, so the spawned trigger has
  // to wait and then find them elsewhere.
  speak(plain, [](Talker& talker) { talker.stopPlayer = false; });
  spawnTrigger(game(), objTrigDoneCom);
  // Spawning it twice must still give its single page only once.
  spawnTrigger(game(), objTrigDoneCom);
  game().player->position = elsewhere;
  readOn(*this);
  run(3_ticks);
  EXPECT_TRUE(playing("sndScanDone"_snd));
  EXPECT_THAT(readOn(*this), ElementsAre(game().texts["txt_com_foundall"_txt]));
  EXPECT_TRUE(progress().done("com_trDone"_key));
  EXPECT_FALSE(triggerExists(game(), objTrigDoneCom));
}

TEST_F(Triggers, ASpawnedOneWaitsOutAScene) {
  visit([](RoomSetup& room) { room.state.beginScene(); });
  spawnTrigger(game(), objTrigDoneCom);
  EXPECT_THAT(readOn(*this), testing::IsEmpty());
  state().endScene();
  EXPECT_EQ(readOn(*this).size(), 1);
}

TEST_F(Triggers, TheHologramChoiceTurnsItsPagesUntilSomeoneIsChosen) {
  const std::pair<std::vector<Choice>, int> cases[] = {
      {{square}, 1}, {{circle, square}, 4}, {{circle, triangle}, 5}, {{circle, circle, triangle}, 2}};
  at(5, DayTime::night);
  for (auto [choices, value] : cases) {
    // The key holds the previous case's choice, and a recorded talk would not run again.
    progress().set("cla_tr14"_key, 0);
    // Triangle and square answer the questions that lead up to the choice. After them circle turns
    // the page: square alone records 1, but circle and then square records 4.
    choices.insert(choices.begin(), {triangle, square});
    walkInto(objTrigColAPlayerRoom, choices);
    EXPECT_EQ(state().textBox, TextBox::none);
    EXPECT_EQ(progress()["cla_tr14"_key], value);
  }
}

TEST_F(Triggers, TheHomeScheduleFollowsTheClock) {
  struct Case {
    NamedTrigger where;
    int day;
    DayTime time;
    std::size_t pages;
    Key recorded;
  };
  // An empty key marks a row that records nothing. The day 4 talk is such a row, so it gives its
  // four pages twice running, and the last row comes after tr30 has been recorded by the row above
  // it.
  const Case cases[] = {{objTrigColAPlayerRoom, 1, DayTime::waking, 4, "cla_tr1"_key},
                        {objTrigColAPlayerRoom, 1, DayTime::evening, 0, {}},
                        {objTrigColAPlayerRoom, 4, DayTime::night, 4, {}},
                        {objTrigColAPlayerRoom, 4, DayTime::night, 4, {}},
                        {objTrigColAMission, 1, DayTime::back, 1, "cla_trMR01"_key},
                        {objTrigColAMission, 5, DayTime::back, 0, {}},
                        {objTrigColAtrMess, 2, DayTime::morning, 5, "cla_trMess01"_key},
                        {objTrigColAhallF, 16, DayTime::waking, 4, "cla_tr29"_key},
                        {objTrigColAhallF, 16, DayTime::morning, 11, "cla_tr30"_key},
                        {objTrigColAtr30, 16, DayTime::morning, 0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << ", " << c.recorded.name());
    at(c.day, c.time);
    EXPECT_EQ(walkInto(c.where, {circle, circle, circle}).size(), c.pages);
    // For a row without a key, done must answer false for the empty key.
    EXPECT_EQ(progress().done(c.recorded), static_cast<bool>(c.recorded));
  }
  at(2, DayTime::waking);
  state().aiStatus = AiStatus::busy;
  EXPECT_THAT(walkInto(objTrigColAPlayerRoom), ElementsAre());
}

TEST_F(Triggers, EveryTalkAtHomeHasItsWords) {
  std::vector<std::string> complaints;
  host.log.sink = [&](std::string_view line) {
    if (line.starts_with("Missing text")) complaints.emplace_back(line);
  };
  at(1, DayTime::morning);
  for (const NamedTrigger named :
       {objTrigColAPlayerRoom, objTrigColAMission, objTrigColAhallF, objTrigColAtr1, objTrigColAtrMess,
        objTrigColAtr26, objTrigColAtr1501, objTrigColAtr30})
    for (const TriggerSettings& settings : talksOf(game(), named)) {
      // The talker is filled in by hand, without a trigger or a visit, so each talk is looked up
      // whatever its day, time or gates.
      Talker& talker = game().spawn<Talker>();
      talker.globSet = settings.globSet;
      talker.table = settings.table;
      talker.first = settings.first;
      const Talk talk = talker.talk();
      // Emotes are matched to blocks by index, so each entry needs a block that asks a question.
      for (std::size_t block = 0; block < settings.emotes.size(); ++block)
        EXPECT_TRUE(talk.blocks.at(block).asks()) << settings.globSet.name();
    }
  // The sink refers to a local vector and must not stay in the log, which outlives this function.
  host.log.sink = {};
  EXPECT_THAT(complaints, ElementsAre());
}

TEST_F(Triggers, TheControlsAreExplainedForTheInputInUse) {
  host.input.feed(rt::PadNotice{0, true});
  const Pages shown = walkInto(objTrigComTr5, {square});
  EXPECT_EQ(shown.back(), game().texts.at("obj_com_tr5"_txt, Cell{4, 3})) << "the pad is only plugged in";
}

TEST_F(Triggers, HintsFollowTheMission) {
  state().currentArea = Area::comms;
  state().missions[{Site::comms, 1}] = MissionState::underWay;
  visit([](RoomSetup&) {});
  // Each call adds its key to those already recorded, so the calls below have to follow the order
  // of the mission. The frame run after helpMe is set comes before the click that asks for the
  // hint.
  const auto hint = [this](Key newlyDone) {
    progress().set(newlyDone);
    state().helpMe = true;
    run();
    click({180, 180});
    return readOn(*this);
  };
  constexpr TextName table = "obj_help_trComms2"_txt;
  EXPECT_EQ(hint({}), cells(*this, table, {{1, 0}}));
  EXPECT_EQ(hint("com2_tr3"_key), cells(*this, table, {{1, 1}}));
  EXPECT_EQ(hint("com2_tr4"_key), cells(*this, table, {{1, 5}}));
  EXPECT_THAT(hint("com2_tr7"_key), ElementsAre(testing::HasSubstr("four"), testing::_));
  EXPECT_THAT(hint("com2_trDone"_key), ElementsAre(game().texts["obj_help_done2"_txt], testing::_));
  EXPECT_EQ(hint("com2_tr12"_key).size(), 1);
  EXPECT_FALSE(state().cc_control());
}

TEST_F(Triggers, AHintThatTheRoomsEndCutsOffFreesThePlayer) {
  visit([](RoomSetup&) {});
  state().helpMe = true;
  state().hidePlayer = true;
  askForHint(game());
  run();
  EXPECT_TRUE(state().cc_control());
  game().goTo(testRoom);
  run();
  EXPECT_FALSE(state().cc_control());
}

TEST_F(Triggers, OnlyASaveFromMidMissionBringsAReminder) {
  // Stands in for the real room, so that entering agroA7 meets only the player and the reminder.
  content.rooms.replace("agroA7"_room, [](RoomSetup& room) {
    room.game.ensure<objPlayer>().placeAt(here.centre());
    trigger(room, here, objTrigLoadRemind);
  });
  state().gameLoaded = GameLoaded::resuming;
  // The last two cases are alike, but the reminder is used up by the first of them, and gameLoaded
  // is not set again.
  const std::pair<Checkpoint, std::size_t> cases[] = {
      {Checkpoint::missionStart, 0}, {Checkpoint::midMission, 2}, {Checkpoint::midMission, 0}};
  for (const auto& [checkpoint, pageCount] : cases) {
    state().checkSave = checkpoint;
    enter("agroA7"_room);
    EXPECT_EQ(readOn(*this).size(), pageCount);
  }
}

}  // namespace
}  // namespace vq::test
