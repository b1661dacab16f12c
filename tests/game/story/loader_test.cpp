#include <gtest/gtest.h>

#include "game/story/missions.h"
#include "support/stage.h"

namespace vq::test {
namespace {

TEST(Loader, SwapsTheHomeSoundsForTheMissionsAndBack) {
  Stage stage;
  const MissionDef& comms = stage.content.missions.at({Site::comms});
  const rt::Mixer& mixer = stage.host.mixer;
  stage.state().whichDay = 1;
  stage.state().missions[comms.mission] = MissionState::underWay;
  stage.state().whichMis = comms.start;
  stage.blank(Room::commsStart);
  stage.blank(Room::colAMission);

  stage.enter(Room::loadColAflush);
  ASSERT_GT(stage.runUntilIn(Room::colAMission), 0);
  EXPECT_TRUE(mixer.groupLoaded(number(soundGroupOf(sndAmbColA1))));

  stage.enter(Room::loadMissFlush);
  ASSERT_GT(stage.runUntilIn(Room::commsStart), 0);
  EXPECT_FALSE(mixer.groupLoaded(number(soundGroupOf(sndAmbColA1))));
  EXPECT_TRUE(mixer.groupLoaded(number(soundGroupOf(sndBGMcomms1))));
  EXPECT_FALSE(stage.state().showLoadUI);

  stage.enter(Room::loadColA);
  ASSERT_GT(stage.runUntilIn(Room::colAMission), 0);
  EXPECT_FALSE(mixer.groupLoaded(number(soundGroupOf(sndBGMcomms1))));
}

TEST(Loader, ResumesEachKindOfCheckpoint) {
  struct Case {
    Room loader;
    Checkpoint kind;
    DayTime time;
    Destination expected;
  };
  constexpr Destination saved{Room::commsA1F, {50, 60}};
  constexpr Vec landing{218, 264};
  const Case cases[] = {
      {Room::loadColA, Checkpoint::morning, DayTime::waking, bedside},
      {Room::loadMission, Checkpoint::missionStart, DayTime::mission, {Room::commsStart, landing}},
      {Room::loadMission, Checkpoint::midMission, DayTime::mission, {Room::commsA3F, saved.point}},
      {Room::loadMission, Checkpoint::missionDone, DayTime::mission, saved},
      {Room::loadColA, Checkpoint::home, DayTime::back, shuttleBay},
      {Room::loadColA, Checkpoint::afterDate, DayTime::afterDate, saved},
      // No route fits these two.
      {Room::loadMission, Checkpoint::missionDone, DayTime::morning, {Room::commsStart, landing}},
      {Room::loadColA, Checkpoint::home, DayTime::morning, bedside}};
  for (const auto& [loader, kind, time, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(kind));
    Stage stage;
    State& state = stage.state();
    state.whichDay = state.whichAct = 1;
    state.dayTime = time;
    state.missions[{Site::comms}] = MissionState::underWay;
    state.whichMis = {Room::cavesStart, landing};
    state.whichCheck = saved;
    state.checkPoint = kind;
    state.gameLoaded = GameLoaded::waiting;
    stage.blank(expected.room);
    stage.enter(loader);
    ASSERT_GT(stage.runUntilIn(expected.room), 0);
    EXPECT_EQ(stage.game().player->position, expected.point);
    EXPECT_EQ(state.gameLoaded, GameLoaded::nothing);
  }
}

}  // namespace
}  // namespace vq::test
