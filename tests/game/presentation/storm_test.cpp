/*
 * Checks the effects of storm and quake: flicker, thunder, lightning, pad rumble, camera shake and
 * falling rubble. A test sets the clock or the camera, enters a room or spawns the effect, and
 * runs an exact number of frames before it looks at the objects, the mixer, the pad or the
 * picture. Many of the checks are about endings, since an effect has to remove itself or stop when
 * its room is left.
 */
#include "game/presentation/storm.h"

#include "game/presentation/overlays.h"
#include "game/presentation/rubble.h"
#include "game/presentation/shake.h"
#include "scene.h"

namespace vq::test {
namespace {

class Storm : public Scene {
 protected:
  void setClock(int act, int day, DayTime time) {
    state().whichAct = act;
    state().whichDay = day;
    state().dayTime = time;
  }
};

TEST_F(Storm, TheFlickerStaysAtHomeOnlyInTheTwoStorms) {
  struct Case {
    int act;
    int day;
    DayTime time;
    int flickers;
  };
  // Neighbouring times of the same day are listed beside the two that keep the flicker: on day 5
  // the evening keeps it and the night does not.
  for (const auto [act, day, time, flickers] : {Case{2, 5, DayTime::evening, 1},
                                                {2, 5, DayTime::night, 0},
                                                {2, 6, DayTime::morning, 0},
                                                {3, 12, DayTime::back, 0},
                                                {4, 16, DayTime::morning, 0},
                                                {4, 16, DayTime::back, 1}}) {
    setClock(act, day, time);
    visitWith<objFXflicker>("colAHallE"_room);
    EXPECT_EQ(count<objFXflicker>(), flickers) << "day " << day;
  }
}

TEST_F(Storm, ThunderFollowsThePlayerFromTheStormMorningToTheHub) {
  setClock(2, 5, DayTime::waking);
  visitWith<objFXflicker>("colAPlayerRoom"_room);
  // The second entry must not add a second thunder object; the count of 1 below covers both
  // entries and the move to the next room.
  visitWith<objFXflicker>("colAPlayerRoom"_room);
  visit("cut_day05_storm01"_room);
  ASSERT_EQ(count<objThunderSFX>(), 1);
  // The thunder may pick any of the three sounds, so this gives the gain of whichever is playing,
  // or 0 in silence.
  const auto heard = [&] {
    for (const Sound sound :
         {"sndColB1thunderInside1"_snd, "sndColB1thunderInside2"_snd, "sndColB1thunderInside3"_snd})
      if (mixer.playing(sound)) return mixer.gain(sound);
    return 0.0;
  };
  EXPECT_GE(runUntil([&] { return heard() > 0; }, 32_ticks), 0);
  EXPECT_EQ(heard(), 0.5);
  visit("colAhub"_room);
  EXPECT_EQ(count<objThunderSFX>(), 0);
}

TEST_F(Storm, ABoltStrikesInsideTheViewAndTheFlashClears) {
  visitWith<objLightning1>("cutMission1"_room);
  // The camera moves before the first frames run, so the bolt is placed by the moved view: 500 +
  // 64 = 564 is the left edge of the range checked below, which is 193 wide.
  game().world.camera.position.x = 500;
  run(2_ticks);
  const objLightning* bolt = game().world.find<objLightning>();
  ASSERT_TRUE(bolt);
  EXPECT_TRUE((Rect{564, 40, 193, 1}.contains(bolt->position)));
  EXPECT_EQ(runUntil([&] { return drawn<rt::RectCommand>(host.picture.overlay).empty(); }), 39);
  EXPECT_EQ(count<objLightning>(), 0);
  // The pause before the next bolt is at least 120 frames; the limit of 240 ticks only keeps the
  // wait from going on for ever.
  EXPECT_GE(runUntil([&] { return count<objLightning>() > 0; }, 240_ticks), 120);
}

TEST_F(Storm, OneCueHandsOverToTheNextInTheSameFrame) {
  host.input.pad(0).connected = true;
  press(rt::PadButton::face1);
  state().forceInput = InputFamily::pad;
  visitWith<objGUIRumble>("cut_day05_storm01"_room);
  // The first cue lasts through frame 179, and frame 180 already has the strength of the second,
  // with no frame at 0 between them.
  run(179_frames);
  EXPECT_EQ(game().pad().vibration, 0.4);
  run();
  EXPECT_EQ(game().pad().vibration, 0.25);
  visit("colAhub"_room);
  EXPECT_EQ(game().pad().vibration, 0);
}

TEST_F(Storm, AShakeGivesTheViewBackAsItFoundIt) {
  visit("cav1mine01"_room);
  rt::Camera& camera = game().world.camera;
  camera.target = standIn({160, 90});
  run();
  // A copy, taken after one frame with the new target, so that the shaken position can be compared
  // with it later.
  const Vec resting = camera.position;
  game().spawn<objFX_shake>();
  run(30_ticks);
  EXPECT_NE(camera.position, resting);
  EXPECT_TRUE(mixer.playing("sndSeismicRumble5"_snd));
  run(60_ticks);
  EXPECT_EQ(camera.position, resting);
  EXPECT_FALSE(mixer.playing("sndSeismicRumble5"_snd));
  run(2_ticks);
  EXPECT_EQ(camera.target.get(), game().player.get());
  EXPECT_EQ(count<objFX_shake>(), 0);
}

TEST_F(Storm, LeavingInMidShakeEndsTheRumbleExceptAfterTheLaunch) {
  for (const Room room : {"cav1mine01"_room, "cutEndVornal08"_room}) {
    visitWith<objFX_shake>(room);
    run(10_ticks);
    visit("cav1mine02"_room);
    // Leaving silences both rumbles after the first room and neither after the second, so the
    // expected value is the comparison itself.
    EXPECT_EQ(mixer.playing("sndSeismicRumble2"_snd), room == "cutEndVornal08"_room);
    EXPECT_EQ(mixer.playing("sndSeismicRumble5"_snd), room == "cutEndVornal08"_room);
  }
}

TEST_F(Storm, ACollapseDropsFourPiecesThatClearThemselvesAway) {
  visit("cav1mine01"_room);
  scr_FXrubble(game(), 100, 120, 20);
  run(64_frames);
  EXPECT_EQ(count<Rubble>(), 4);
  // The call gives x from 100 to 120 and y 20. The pieces lie within those 21 columns, and in the
  // 9 rows from 12 to 20.
  for (const Rubble* piece : game().world.all<Rubble>())
    EXPECT_TRUE((Rect{100, 12, 21, 9}.contains(piece->position)));
  run(60_ticks);
  EXPECT_EQ(count<Rubble>(), 0);
}

}  // namespace
}  // namespace vq::test
