/*
 * Checks when the game saves by itself and where a saved game continues. Entering a room is what
 * triggers a checkpoint, so the tests prepare the state first and visit the room last. The result
 * is read from the stored files or from a second launch that boots from them.
 */
#include <gtest/gtest.h>

#include "launch.h"

namespace vq::test {
namespace {

TEST(Checkpoint, EachKindContinuesWhereItWasSaved) {
  struct Case {
    Checkpoint kind;
    Room savedIn;
    DayTime time;
    Destination resumesAt;
    int day = 2;
    Key done = {};
  };
  // The two saves in cavesStart differ by one progress key, which turns a mission start at (160,
  // 320) into a finished mission at (195, 164). The save made in the middle of a mission resumes
  // in another room than the one it was made in.
  const Case cases[] = {
      {Checkpoint::morning, "colAPlayerRoom"_room, DayTime::waking, {"colAPlayerRoom"_room, {192, 136}}},
      {Checkpoint::missionStart, "cavesStart"_room, DayTime::mission, {"cavesStart"_room, {160, 320}}},
      {Checkpoint::midMission,
       "cav1voziOffice"_room,
       DayTime::mission,
       {"cav1admin"_room, {160, 173}},
       2,
       "cav_cutBigScreen02"_key},
      {Checkpoint::missionDone,
       "cavesStart"_room,
       DayTime::mission,
       {"cavesStart"_room, {195, 164}},
       2,
       "cav_trDone1"_key},
      {Checkpoint::home, "colAMission"_room, DayTime::back, {"colAMission"_room, {224, 101}}},
      {Checkpoint::home, "aiRoom_act4"_room, DayTime::evening, {"aiRoom_act4"_room, {156, 200}}, lastDay},
      {Checkpoint::afterDate, "colAHallF"_room, DayTime::afterDate, {"colAHallF"_room, {177, 154}}}};
  for (const Case& saved : cases) {
    SCOPED_TRACE(nameOf(saved.savedIn));
    Launch first;
    first.setOut({Site::mines});
    // All of this must be set before the visit below, because the kind of checkpoint is chosen
    // from it on arrival.
    first.state().dayTime = saved.time;
    first.state().whichDay = saved.day;
    first.state().whichAct = saved.day == lastDay ? lastAct : 1;
    first.progress().set(saved.done);
    first.visit(saved.savedIn);
    ASSERT_EQ(first.state().checkSave, saved.kind);

    // Only the files pass from the first launch to the second, so whatever matches below has been
    // through a save.
    Launch second(first.store.files);
    second.blank(saved.resumesAt.room);
    ASSERT_TRUE(second.bootToTitle());
    second.run(20_ticks);
    ASSERT_TRUE(second.shows("Continue"));
    second.press(menuKey);
    ASSERT_GE(second.runUntilIn(saved.resumesAt.room), 0);
    EXPECT_EQ(second.game().here().point, saved.resumesAt.point);
    EXPECT_EQ(second.state().whichDay, saved.day);
    EXPECT_EQ(second.progress().triggerCheck(), first.progress().triggerCheck());
    EXPECT_GE(second.runUntil([&] { return second.state().canPause && !second.state().cc_control(); }), 0);
  }
}

TEST(Checkpoint, SavesOnlyWhatIsNew) {
  Launch launch;
  launch.setOut({Site::comms, 1});
  launch.visit("commsA3F"_room);
  EXPECT_TRUE(launch.store.files.empty()) << "its parts have not been found";

  launch.arriveIn("comms2OutC3"_room);
  EXPECT_EQ(launch.runUntil([&] { return launch.shows("Saving"); }), Frames(6_ticks).count);
  // Counted from the moment the message appears, so the files follow 6 + 15 = 21 ticks after the
  // arrival.
  EXPECT_EQ(launch.runUntil([&] { return !launch.store.files.empty(); }), Frames(15_ticks).count);
  launch.run(40_ticks);
  EXPECT_FALSE(launch.shows("Saving"));

  // With the store emptied, a single new write would show, even one with the same content as
  // before.
  launch.store.files.clear();
  launch.visit("comms2OutC3"_room);
  launch.visit("comms2start"_room);
  EXPECT_TRUE(launch.store.files.empty());
}

TEST(Checkpoint, ThatCouldNotBeResumedLeavesTheOldSaveAlone) {
  Launch launch;
  launch.saveMorningOf(3);
  // The time says mission, but this launch never set out on one, so the checkpoint in commsStart
  // has nothing to resume.
  launch.state().dayTime = DayTime::mission;
  launch.visit("commsStart"_room);
  EXPECT_EQ(launch.stored().state.checkSave, Checkpoint::morning);
  EXPECT_TRUE(launch.shows("Saving failed"));
}

}  // namespace
}  // namespace vq::test
