#include "game/story/director.h"

#include "cinema.h"
#include "game/story/watcher.h"

namespace vq::test {
namespace {

using enum Room;
using Directing = Cinema;

TEST_F(Directing, TheFirstEndingHoldsAndClosesTheScene) {
  setClock(1, DayTime::mission);
  blank(commsA1F);
  enter([](RoomSetup& room) {
    scene(room)
        .fadeAt(30_ticks, {commsA1F, {40, 50}}, FadeColour::white)
        .cutAt(40_ticks, commsA2F)
        .backToPlay(Way::backLeft)
        .records(agr_machine02);
  });
  EXPECT_FALSE(progress().done(agr_machine02));
  EXPECT_NEAR(runUntilIn(commsA1F), Frames(55_ticks).count, 2);
  EXPECT_TRUE(game().world.exists<objFadeOutW>());
  EXPECT_TRUE(progress().done(agr_machine02));
  EXPECT_EQ(state().whichWay, Way::backLeft);
  expectPlay({40, 50});
}

TEST_F(Directing, ReelsHoldHandOverAndRest) {
  constexpr Sprite lead = "sprCutSync01"_spr;
  constexpr Sprite twin = "sprCutSync02"_spr;
  enter([](RoomSetup&) {});
  const Reel& clamped = game().spawn<Reel>(lead, Playback{.holdAt = 4});
  const Reel& once = game().spawn<Reel>(lead, playOnce);
  const Reel& looping = game().spawn<Reel>(lead, Playback{.holdAt = 4, .then = twin});
  const Reel& resting = game().spawn<Reel>(lead, blinking);
  ASSERT_GT(runUntil([&] { return resting.held(); }), 0);
  EXPECT_THAT(runUntil([&] { return !resting.held(); }), testing::AllOf(testing::Ge(14), testing::Le(150)));
  run(100_ticks);
  EXPECT_EQ(clamped.frame, 4);
  EXPECT_EQ(once.frame, once.frameCount() - 1);
  EXPECT_EQ(looping.sprite, twin);
  EXPECT_FALSE(looping.held());
}

TEST_F(Directing, TheWatcherStartsEachSceneOnceAndKeepsTheWayBack) {
  const struct {
    Room room;
    Key trigger;
    Key seen;
    Room scene;
    Ticks takes;
    Vec arrival;
  } cases[] = {
      {caves3core, cav3_voziBody, cav3_cutVoziBody, cutCav3voziBody, 25_ticks, {90, 70}},
      {caves3greenLeft, cav3_holoDone, cav3_cutHolo, cutCav3holo, 40_ticks, {90, 70}},
      {caves24F01, cav2_brokenDrone, cav2_droneCutscene, cutCav2drone01, 25_ticks, {10, 20}},
      {comms3D5right, com3_radoveBody, com3_cutRadoveBody, cutComms3end1, 25_ticks, {152, 152}},
  };
  setClock(1, DayTime::mission);
  for (const auto& each : cases) {
    SCOPED_TRACE(nameOf(each.room));
    content.rooms.replace(each.room, [](RoomSetup& room) { room.add<objCTRLcutscene>(); });
    blank(each.scene);
    game().player->position = {10, 20};
    enter(each.room);
    run(30_ticks);
    game().player->position = {90, 70};
    progress().set(each.trigger);
    EXPECT_NEAR(runUntilIn(each.scene), Frames(each.takes).count, 2);
    EXPECT_EQ(game().player->position, each.arrival);
    EXPECT_EQ(state().returnPoint.room, each.room);
    EXPECT_EQ(state().returnPoint.point, (Vec{90, 70}));
    EXPECT_TRUE(state().hidePlayer);

    progress().set(each.seen);
    enter(each.room);
    EXPECT_EQ(runUntilIn(each.scene, 60_ticks), -1);
  }
}

}  // namespace
}  // namespace vq::test
