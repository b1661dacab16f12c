/*
 * Runs the loader rooms on a staged game and checks what they leave behind: the sound groups held
 * by the mixer, and the room and point where play resumes. The state is filled in first, then a
 * loader is entered and frames pass until the expected room comes up. Filling the state must come
 * first, because the destination follows from it.
 */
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
  stage.blank("commsStart"_room);
  stage.blank("colAMission"_room);

  stage.enter("loadColAflush"_room);
  ASSERT_GT(stage.runUntilIn("colAMission"_room), 0);
  EXPECT_TRUE(mixer.groupLoaded(number(soundGroupOf("sndAmbColA1"_snd))));

  // The order of the trips matters: the home sounds must have been loaded before their absence
  // here proves anything, and likewise the mission music on the way back.
  stage.enter("loadMissFlush"_room);
  ASSERT_GT(stage.runUntilIn("commsStart"_room), 0);
  EXPECT_FALSE(mixer.groupLoaded(number(soundGroupOf("sndAmbColA1"_snd))));
  EXPECT_TRUE(mixer.groupLoaded(number(soundGroupOf("sndBGMcomms1"_snd))));
  EXPECT_FALSE(stage.state().showLoadUI);

  stage.enter("loadColA"_room);
  ASSERT_GT(stage.runUntilIn("colAMission"_room), 0);
  EXPECT_FALSE(mixer.groupLoaded(number(soundGroupOf("sndBGMcomms1"_snd))));
}

TEST(Loader, ResumesEachKindOfCheckpoint) {
  struct Case {
    Room loader;
    Checkpoint kind;
    DayTime time;
    Destination expected;
  };
  constexpr Destination saved{"commsA1F"_room, {50, 60}};
  constexpr Vec landing{218, 264};
  // A midMission checkpoint keeps the saved point but not the saved room: commsA1F at {50, 60}
  // resumes in commsA3F at {50, 60}.
  const Case cases[] = {
      {"loadColA"_room, Checkpoint::morning, DayTime::waking, bedside},
      {"loadMission"_room, Checkpoint::missionStart, DayTime::mission, {"commsStart"_room, landing}},
      {"loadMission"_room, Checkpoint::midMission, DayTime::mission, {"commsA3F"_room, saved.point}},
      {"loadMission"_room, Checkpoint::missionDone, DayTime::mission, saved},
      {"loadColA"_room, Checkpoint::home, DayTime::back, shuttleBay},
      {"loadColA"_room, Checkpoint::afterDate, DayTime::afterDate, saved},
      // No route fits these two.
      {"loadMission"_room, Checkpoint::missionDone, DayTime::morning, {"commsStart"_room, landing}},
      {"loadColA"_room, Checkpoint::home, DayTime::morning, bedside}};
  for (const auto& [loader, kind, time, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(kind));
    Stage stage;
    State& state = stage.state();
    state.whichDay = state.whichAct = 1;
    state.dayTime = time;
    state.missions[{Site::comms}] = MissionState::underWay;
    // No row expects cavesStart, so a loader that took its room from here instead of from the
    // mission under way would fail.
    state.whichMis = {"cavesStart"_room, landing};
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
