/*
 * Checks the pieces that scenes are built from: a script that ends its own room, reels that hold,
 * hand over or rest, and the watcher that turns a progress key into a scene. The rooms are bare or
 * emptied, so that little besides the piece under test can act.
 */
#include "game/story/director.h"

#include "cinema.h"
#include "game/story/watcher.h"

namespace vq::test {
namespace {

using Directing = Cinema;

TEST_F(Directing, TheFirstEndingHoldsAndClosesTheScene) {
  setClock(1, DayTime::mission);
  blank("commsA1F"_room);
  enter([](RoomSetup& room) {
    scene(room)
        .fadeAt(30_ticks, {"commsA1F"_room, {40, 50}}, FadeColour::white)
        .cutAt(40_ticks, "commsA2F"_room)
        .backToPlay(Way::backLeft)
        .records("agr_machine02"_key);
  });
  // Entering records nothing yet. The fade begins at 30 ticks and changes the room at about 55, so
  // the cut set for 40 falls inside it and must be passed over.
  EXPECT_FALSE(progress().done("agr_machine02"_key));
  EXPECT_NEAR(runUntilIn("commsA1F"_room), Frames(55_ticks).count, 2);
  EXPECT_TRUE(game().world.exists<objFadeOutW>());
  EXPECT_TRUE(progress().done("agr_machine02"_key));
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
      {"caves3core"_room,
       "cav3_voziBody"_key,
       "cav3_cutVoziBody"_key,
       "cutCav3voziBody"_room,
       25_ticks,
       {90, 70}},
      {"caves3greenLeft"_room,
       "cav3_holoDone"_key,
       "cav3_cutHolo"_key,
       "cutCav3holo"_room,
       40_ticks,
       {90, 70}},
      {"caves24F01"_room,
       "cav2_brokenDrone"_key,
       "cav2_droneCutscene"_key,
       "cutCav2drone01"_room,
       25_ticks,
       {10, 20}},
      {"comms3D5right"_room,
       "com3_radoveBody"_key,
       "com3_cutRadoveBody"_key,
       "cutComms3end1"_room,
       25_ticks,
       {152, 152}},
  };
  setClock(1, DayTime::mission);
  for (const auto& each : cases) {
    SCOPED_TRACE(nameOf(each.room));
    content.rooms.replace(each.room, [](RoomSetup& room) { room.add<objCTRLcutscene>(); });
    blank(each.scene);
    // Two places tell the arrivals apart. {90, 70} is where the player stands when the trigger is
    // set, {10, 20}, as for the drone, is where the player came in, and {152, 152} is neither. The
    // way back is {90, 70} in every case.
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

    // The trigger stays set, so it is the seen key that has to hold the scene back. The 60 ticks
    // outlast the longest wait in the table, 40.
    progress().set(each.seen);
    enter(each.room);
    EXPECT_EQ(runUntilIn(each.scene, 60_ticks), -1);
  }
}

}  // namespace
}  // namespace vq::test
