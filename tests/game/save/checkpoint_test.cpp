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
  const Case cases[] = {
      {Checkpoint::morning, Room::colAPlayerRoom, DayTime::waking, {Room::colAPlayerRoom, {192, 136}}},
      {Checkpoint::missionStart, Room::cavesStart, DayTime::mission, {Room::cavesStart, {160, 320}}},
      {Checkpoint::midMission,
       Room::cav1voziOffice,
       DayTime::mission,
       {Room::cav1admin, {160, 173}},
       2,
       cav_cutBigScreen02},
      {Checkpoint::missionDone,
       Room::cavesStart,
       DayTime::mission,
       {Room::cavesStart, {195, 164}},
       2,
       cav_trDone1},
      {Checkpoint::home, Room::colAMission, DayTime::back, {Room::colAMission, {224, 101}}},
      {Checkpoint::home, Room::aiRoom_act4, DayTime::evening, {Room::aiRoom_act4, {156, 200}}, lastDay},
      {Checkpoint::afterDate, Room::colAHallF, DayTime::afterDate, {Room::colAHallF, {177, 154}}}};
  for (const Case& saved : cases) {
    SCOPED_TRACE(nameOf(saved.savedIn));
    Launch first;
    first.setOut({Site::mines});
    first.state().dayTime = saved.time;
    first.state().whichDay = saved.day;
    first.state().whichAct = saved.day == lastDay ? lastAct : 1;
    first.progress().set(saved.done);
    first.visit(saved.savedIn);
    ASSERT_EQ(first.state().checkSave, saved.kind);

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
  launch.visit(Room::commsA3F);
  EXPECT_TRUE(launch.store.files.empty()) << "its parts have not been found";

  launch.arriveIn(Room::comms2OutC3);
  EXPECT_EQ(launch.runUntil([&] { return launch.shows("Saving"); }), Frames(6_ticks).count);
  EXPECT_EQ(launch.runUntil([&] { return !launch.store.files.empty(); }), Frames(15_ticks).count);
  launch.run(40_ticks);
  EXPECT_FALSE(launch.shows("Saving"));

  launch.store.files.clear();
  launch.visit(Room::comms2OutC3);
  launch.visit(Room::comms2start);
  EXPECT_TRUE(launch.store.files.empty());
}

TEST(Checkpoint, ThatCouldNotBeResumedLeavesTheOldSaveAlone) {
  Launch launch;
  launch.saveMorningOf(3);
  launch.state().dayTime = DayTime::mission;
  launch.visit(Room::commsStart);
  EXPECT_EQ(launch.stored().state.checkSave, Checkpoint::morning);
  EXPECT_TRUE(launch.shows("Saving failed"));
}

}  // namespace
}  // namespace vq::test
