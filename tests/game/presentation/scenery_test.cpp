/*
 * Checks the scenery that runs by itself: depth sorting against the player, rain and snow,
 * scrolling ground, particles, steam and rubble. A test fills a room, often with a single
 * controller through visitWith(), then counts instances or reads positions and alpha from the draw
 * commands. The day and area are set before the room is entered; some tests change a progress flag
 * afterwards to see the controller react. Where a player is needed, standIn() supplies a plain
 * instance.
 */
#include "game/core/scenery.h"
#include "game/presentation/background.h"
#include "game/presentation/particles.h"
#include "game/presentation/props.h"
#include "game/presentation/weather.h"
#include "scene.h"

namespace vq::test {
namespace {

using Sorting = Scene;
using Outdoors = Scene;
using Ambient = Scene;

TEST_F(Sorting, EachRulePutsItsPieceOnTheRightSideOfThePlayer) {
  visit(testRoom);
  rt::Instance& player = standIn({});
  const auto piece = [&]() -> objNonSol& { return game().spawnAt<objNonSol>({0, 100}); };
  // The cup is made before its table, so it is right only if it sorts again after it.
  objNonSol& cup = piece();
  objNonSol& table = piece();
  objNonSol& close = piece();
  objNonSol& tracking = piece();
  objNonSol& stacked = piece();
  objNonSol& floored = piece();
  cup.keepAbove = tracking.keepAbove = table;
  stacked.keepAbove = tracking;
  close.keepTop = tracking.keepTrack = stacked.keepTrack = true;
  floored.maxDepth = 1003;
  const auto depthsWithPlayerAt = [&](double y) {
    player.position.y = y;
    run();
    return std::vector{table.depth, cup.depth, close.depth, tracking.depth, stacked.depth, floored.depth};
  };
  // In the order returned above. With the player at 101 the pieces lie behind, at positive depths;
  // at 100, level with them, all but the last already lie in front. The cup stays one less than
  // its table, 2 against 3 and -2 against -1, and the maxDepth of 1003 keeps the last piece at
  // 1002.
  EXPECT_EQ(depthsWithPlayerAt(101), (std::vector{3, 2, 2, 2, 1, 1002}));
  EXPECT_EQ(depthsWithPlayerAt(100), (std::vector{-1, -2, -2, -5, -5, 1002}));

  table.remove();
  player.position.y = 101;
  run();
  // With its table still there the cup would be back at 2. Alone, it keeps the depth it last had.
  EXPECT_EQ(cup.depth, -2);
}

TEST_F(Sorting, PathsGoRoundSolidSceneryOnly) {
  visit(testRoom, [](RoomSetup& room) {
    room.place<objDroneL1>(Vec{100, 100});
    // Wears the drone's sprite, so it must be its kind, not its picture, that lets paths cross it.
    room.place<objNonLiq>(Vec{200, 100}, "sprDroneL1"_spr);
  });
  ASSERT_GE(runUntil([&] { return game().pathGrid.has_value(); }), 0);
  EXPECT_TRUE(game().pathGrid->blocked({100, 98}));
  EXPECT_FALSE(game().pathGrid->blocked({200, 98}));
}

TEST_F(Outdoors, RainFadesInAndSnowIsThereAtOnce) {
  // Full alpha takes about 20 frames in one room and 400 in the other, on average 0.05 a frame
  // against 0.0025. Adding up such fractions can be off by a frame, hence the leeway of 1.
  for (const auto& [room, frames] : {std::pair{"commsStart"_room, 20}, {"mainIntro"_room, 400}}) {
    visitWith<objBGweather>(room);
    EXPECT_NEAR(runUntil([&] { return rt::equal(copiesOf("sprBGRain1"_spr).at(0).paint.alpha, 1); }), frames,
                1);
  }
  visitWith<objBGweather>("megadate01_00"_room);
  EXPECT_EQ(copiesOf("sprBGsnow"_spr).at(0).paint.alpha, 1);
  visitWith<objBGweather>("colAhub"_room);
  EXPECT_TRUE(copiesOf("sprBGRain1"_spr).empty());
}

TEST_F(Outdoors, TheGroundCoversTheViewHoweverFarTheShuttleFlies) {
  for (const Room room : {"cutMission1"_room, "cutMission1b"_room}) {
    visitWith<objBGCTRL>(room);
    // The frames run after each check, so the first look is at the very start. The row has to
    // begin at or left of 0 and reach 320, the width of the view.
    for (int leg = 0; leg < 10; ++leg, run(47_frames)) {
      const std::vector row = copiesOf("bgOutsideFore2"_spr);
      EXPECT_LE(row.front().position.x, 0);
      EXPECT_GE(row.back().position.x + host.catalog[row.back().sprite].size.width, 320);
    }
  }
}

TEST_F(Outdoors, RocksRiseFromTheRiftOnlyOnceItHasBlown) {
  state().whichDay = 16;
  visitWith<objBGCTRL>("riftMain"_room);
  EXPECT_TRUE(copiesOf("bgDay16Rocks"_spr).empty());
  progress().set("rft_tr0"_key);
  run();
  EXPECT_EQ(copiesOf("bgDay16Rocks"_spr).at(0).position.y, 365);
}

TEST_F(Outdoors, TheSplashStaysOnThePlayer) {
  visit("commsStart"_room);
  rt::Instance& player = standIn({100, 120});
  game().spawn<objPlayerSFX>(Splashes{.rainSplash = true});
  run(3_ticks);
  player.position.x = 140;
  run();
  EXPECT_EQ(copiesOf("sprRainSplash3"_spr).at(0).position, (Vec{140, 74}));
}

TEST_F(Ambient, ParticlesNeverPileUp) {
  state().whichDay = 16;
  visit("cutMission1"_room, [](RoomSetup& room) {
    room.add<objCTRLbirds>();
    room.add<objCTRLsmoke>();
    room.add<objEndRocksCTRL>();
    room.add<objPlayerSFX>(Splashes{.rainPuddles = true});
  });
  // 3600 frames, long enough that particles which were made but never removed would run well past
  // these counts.
  run(1800_ticks);
  EXPECT_LE(count<Bird>(), 10);
  EXPECT_NEAR(count<objColSmoke>(), 11, 1);
  EXPECT_NEAR(count<RisingRock>(), 36, 10);
  EXPECT_LT(count<Splash>(), 12);
}

TEST_F(Ambient, TheSteamMovesWhenItsCableIsMended) {
  state().currentArea = Area::mines;
  const auto hissing = [&] {
    return mixer.playing("sndSteamPipe1"_snd) || mixer.playing("sndSteamPipe2"_snd);
  };
  visitWith<objCTRLSteam>("caves21F02"_room);
  run(5_ticks);
  EXPECT_TRUE(hissing());

  visitWith<objCTRLSteam>("caves2maint"_room);
  run(60_ticks);
  EXPECT_FALSE(hissing());
  progress().set("cav2_steamCable"_key);
  EXPECT_EQ(runUntil([&] { return count<objCav2Steam03>() > 0; }), 61);
  // The result is a null pointer: once the cable is mended, the controller does not stay in the
  // room that hissed before.
  EXPECT_FALSE(visitWith<objCTRLSteam>("caves21F02"_room));
}

TEST_F(Ambient, TricklingRubbleRestsAndSoundsAgain) {
  const objRubbleFall01* rubble = visitWith<objRubbleFall01>("cav1mine01"_room);
  ASSERT_GE(runUntil([&] { return rubble->frameRate == 0; }), 0);
  // Silences the first fall, so that a sound heard further down has to come from the next one.
  mixer.stopAll();
  EXPECT_GE(runUntil([&] { return rubble->frameRate > 0; }, 90_ticks), 60);
  EXPECT_GE(
      runUntil(
          [&] { return mixer.playing("sndGenericRubble2w"_snd) || mixer.playing("sndGenericRubble7w"_snd); },
          15_ticks),
      0);
}

}  // namespace
}  // namespace vq::test
