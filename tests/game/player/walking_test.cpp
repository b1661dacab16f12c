/*
 * Walks the player by keys, stick and taps through small rooms built from blocks, and checks where
 * the feet end up and when a tap or a held button starts no walk or scan. A held key moves the
 * player 2 pixels a frame on each axis, from which many of the expected positions follow; a tap
 * sets a path, which arrive() waits out. A block's right and bottom edges count as open floor, so
 * the feet may rest exactly on them.
 */
#include "game/core/fade.h"
#include "game/dialogue/scan_item.h"
#include "game/dialogue/talker.h"
#include "game/player/floor.h"
#include "play.h"

namespace vq::test {
namespace {

class Walking : public Play {
 protected:
  // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks. The
  // limit of 600 frames keeps a walk that never ends from hanging the test.
  void arrive() {
    ASSERT_GT(runUntil([this] { return !player().onPath(); }, 600_frames), 0);
  }
  void holdPointer(bool down) { host.input.feed(rt::PointerEvent{rt::PointerButton::primary, down}); }
};

TEST_F(Walking, KeysMoveThePlayerWhoSlidesAlongAWall) {
  begin([](RoomSetup& room) { room.place<objBlock>(Rect{110, 0, 10, 180}); });
  hold(rt::Key::right);
  hold(rt::keyOf('S'));
  run();
  EXPECT_EQ(player().position, (Vec{102, 102}));
  EXPECT_EQ(player().sprite, "sprPlayerDownRight"_spr);
  run(9_frames);
  // Down goes on at 2 a frame, 102 + 18 = 120, while x stops at 108: the next step would land on
  // 110, the wall's left edge.
  EXPECT_EQ(player().position, (Vec{108, 120}));
}

TEST_F(Walking, StraightIntoASlantTheFeetGoAlongItWhereAFlatWallStopsThem) {
  begin([](RoomSetup& room) {
    // Flat to the left of x 100. To its right the wall's foot rises a pixel for each pixel, and from x 150
    // a pixel for every two, in steps as a drawn line has them.
    for (int x = 0; x < 260; ++x) {
      // Whole-number halving makes the steps: x 150 and 151 both give 47, and x 152 gives 46. The
      // parts join without a jump, with 97 at x 100 and 48 at x 149.
      const double foot = x < 100 ? 97 : x < 150 ? 197 - x : 47 - (x - 150) / 2;
      room.place<objBlock>(Rect{x * 1.0, 0, 1, foot});
    }
  });
  hold(rt::Key::up);
  player().placeAt({70, 100});
  run(20_frames);
  // One step takes the feet from 100 to 98; another would reach 96, inside the wall that ends at
  // 97.
  EXPECT_EQ(player().position, (Vec{70, 98}));

  player().placeAt({104, 100});
  run(80_frames);
  EXPECT_GT(player().position.x, 170) << "past the bend in the slant";
  EXPECT_LT(player().position.y, 40);
  EXPECT_FALSE(blockedAt(game(), player().position));
}

TEST_F(Walking, HeldIntoAWallBesideAnOpeningThatTheFeetHalfCoverTheyStepIntoIt) {
  // A stair's mouth from x 100 to 132, between platforms whose fronts stand at y 97.
  begin([](RoomSetup& room) {
    room.place<objBlock>(Rect{0, 0, 100, 97});
    room.place<objBlock>(Rect{132, 0, 200, 97});
  });
  hold(rt::Key::up);
  // Both starts lie 8 pixels outside the opening, one on each side. The start at x 80 further down
  // is 20 outside and gets no such help.
  for (const double beside : {92.0, 140.0}) {
    player().placeAt({beside, 100});
    run(40_frames);
    EXPECT_LT(player().position.y, 80) << "from " << beside;
  }
  player().placeAt({80, 100});
  run(20_frames);
  EXPECT_EQ(player().position, (Vec{80, 98})) << "well aside, the platform stops them";
}

TEST_F(Walking, HeldAslantIntoACornerTheFeetGoUpAlongASideThatLeansAndRestThere) {
  // A back wall at y 60, and a thing against it whose side at the foot leans a pixel right for each pixel
  // down, as an upright side drawn in a room seen from above does: the way up-right meets it square.
  begin([](RoomSetup& room) {
    room.place<objBlock>(Rect{0, 0, 320, 60});
    // From (130, 110) the way up-right keeps x + y at 240 and meets this side near (165, 75),
    // where a step up and a step right are both blocked. The feet have to give way to the left to
    // climb to the corner at (150, 60).
    for (int row = 0; row < 30; ++row) room.place<objBlock>(Rect{150.0 + row, 60.0 + row, 100, 1});
  });
  hold(rt::Key::up);
  hold(rt::Key::right);
  player().placeAt({130, 110});
  run(40_frames);
  const Vec rest = player().position;
  EXPECT_LT(rest.y, 62) << "up into the corner, at " << rest.x << ", " << rest.y;
  EXPECT_FALSE(blockedAt(game(), rest));
  run(10_frames);
  EXPECT_EQ(player().position, rest) << "still in the corner";
}

TEST_F(Walking, AShortPressThatRunsPastASmallThingComesBackToIt) {
  content.texts.parse(Language::english, "[plug]\nhead = [\"Plug\"]\npages = [\"A plug.\"]\n", "fixture");
  static constexpr Rect plug{130, 90, 12, 20};
  static constexpr Rect shelf{96, 90, 8, 20};  // in reach from the start
  const auto inReach = [this] { return state().labelOn; };
  struct Case {
    const char* what;
    Vec from;
    int frames;
    bool endsInReach;
  };
  // At 2 pixels a frame the presses end at x 154, 154, 180 and 152, while the plug's right side is
  // at 142. The last ends nearest and still does not come back, as it set out from the plug
  // itself.
  const Case cases[] = {
      {"run a few steps past it", {80, 100}, 37, true},
      {"run a few steps past it from the next thing", start, 27, true},
      {"walked on well past it", start, 40, false},
      {"stepping away from it", {136, 100}, 8, false},
  };
  for (const Case& trial : cases) {
    begin([](RoomSetup& room) {
      scanItem(room, plug, {.globSet = "com_tarp1"_key, .table = TextName{"plug"}});
      scanItem(room, shelf, {.globSet = "com_book1"_key, .table = TextName{"plug"}});
    });
    player().placeAt(trial.from);
    run(4_frames);
    hold(rt::Key::right);
    run(Frames{trial.frames});
    hold(rt::Key::right, false);
    ASSERT_FALSE(inReach()) << trial.what << ": the press ends out of reach";
    run(20_frames);
    EXPECT_EQ(inReach(), trial.endsInReach) << trial.what;
    EXPECT_FALSE(player().onPath()) << trial.what;
  }
}

TEST_F(Walking, ComingBackToASmallThingTheFeetGoRoundTheCornerThatTheyWentRound) {
  content.texts.parse(Language::english, "[plug]\nhead = [\"Plug\"]\npages = [\"A plug.\"]\n", "fixture");
  static constexpr Rect wall{100, 80, 36, 52};  // its corner at (136, 132), up and to the right of the plug
  static constexpr Rect plug{129, 133, 3, 3};
  begin([](RoomSetup& room) {
    room.place<objBlock>(wall);
    scanItem(room, plug, {.globSet = "com_tarp1"_key, .table = TextName{"plug"}});
  });
  player().placeAt({114, 150});
  run(4_frames);
  ASSERT_FALSE(state().labelOn);
  hold(rt::Key::right);
  hold(rt::Key::up);
  bool passed = false;
  // Goes on until the feet have been in reach of the plug and have left it again, so the test does
  // not depend on how far that reach extends. The 60 frames end the loop if they never get there.
  for (int frame = 0; frame < 60 && !(passed && !state().labelOn); ++frame) {
    run(1_frames);
    passed = passed || state().labelOn;
  }
  ASSERT_TRUE(passed) << "the walk goes through the plug's reach";
  run(2_frames);
  hold(rt::Key::right, false);
  hold(rt::Key::up, false);
  for (int frame = 0; frame < 30; ++frame) {
    run(1_frames);
    // Checked at each frame, because a way back that cut through the wall's corner would still end
    // at the plug.
    ASSERT_FALSE(blockedAt(game(), player().position))
        << "at " << player().position.x << ", " << player().position.y;
  }
  EXPECT_TRUE(state().labelOn) << "back at the plug";
}

TEST_F(Walking, TheStickHasADeadZoneOnEachAxis) {
  begin();
  host.input.feed(rt::PadNotice{0, true});
  // 0.2 falls within the dead zone and moves nothing, while the full push on the other axis still
  // counts. Negative is up.
  host.input.feed(rt::StickMoved{0, rt::PadAxis::horizontal, 0.2});
  host.input.feed(rt::StickMoved{0, rt::PadAxis::vertical, -1});
  run();
  EXPECT_EQ(player().position, (Vec{100, 98}));
  EXPECT_EQ(state().playerDir, Facing::up);
}

TEST_F(Walking, ThePlayerShrinksBetweenThePerspectiveLines) {
  begin([](RoomSetup& room) {
    room.place<objPersLine1>(Vec{0, 80});
    room.place<objPersLine0>(Vec{0, 160});
  });
  // Between the lines the size is 0.4 + (y - 80) / 80: 0.4125 at 81, 0.65 at 100, and at 130 it
  // would be 1.025 but is capped at 1. At 80 the feet are not yet past the upper line, so the size
  // stays 1.
  for (const auto& [y, size] : {std::pair{80.0, 1.0}, {81, 0.4125}, {100, 0.65}, {130, 1}}) {
    player().placeAt({100, y});
    run();
    EXPECT_NEAR(player().scale.x, size, rt::tolerance) << y;
  }
}

TEST_F(Walking, AScanInputHeldIntoAWalkStartsNothing) {
  begin();
  hold(rt::Key::space);
  hold(rt::Key::right);
  run(5_frames);
  EXPECT_EQ(state().scanPressed, ScanRequest::mayStart);
  run();
  hold(rt::Key::right, false);
  run(10_frames);
  // Coming to a stop does not turn the old press into a fresh request. It stays marked until the
  // key itself is let go.
  EXPECT_EQ(state().scanPressed, ScanRequest::heldFromWalk);
  hold(rt::Key::space, false);
  run();
  EXPECT_EQ(state().scanPressed, ScanRequest::none);
}

TEST_F(Walking, AHeldPointerAsksForAScanAndABlockedReleaseSwallowsNoClick) {
  begin();
  holdPointer(true);
  run(19_frames);
  EXPECT_EQ(state().scanPressed, ScanRequest::none);
  run();
  EXPECT_EQ(state().scanPressed, ScanRequest::mayStart);

  // The pointer is let go while control is taken, and a frame runs so that the game meets the
  // release in that state. A release kept for later would use up the tap that follows.
  state().holds.take(Hold::developer);
  holdPointer(false);
  run();
  state().holds.release(Hold::developer);
  tap({200, 100});
  EXPECT_TRUE(player().onPath());
}

TEST_F(Walking, ATapLeadsRoundBlocksOrAsNearAsItCan) {
  static constexpr Rect wall{120, 60, 20, 80};
  begin([](RoomSetup& room) { room.place<objBlock>(wall); });
  tap({180, 100});
  // Stops as soon as the feet are inside the wall, too, so a path straight through it fails the
  // position check below even though it would have ended in the right place.
  runUntil([&] { return wall.contains(player().position) || !player().onPath(); });
  EXPECT_EQ(player().position, (Vec{180, 100}));

  tap({136, 102});
  arrive();
  EXPECT_EQ(player().position, (Vec{140, 102})) << "right up against the wall, not at the middle of a cell";
  run();
  EXPECT_EQ(state().playerState, PlayerState::idle);
}

TEST_F(Walking, ATapOnTheFaceOfSomethingLeadsToTheFloorInFrontOfIt) {
  static constexpr Rect counter{100, 60, 80, 30};
  begin([](RoomSetup& room) { room.place<objBlock>(counter); });
  tap({140, 64});  // nearer the strip behind it than the floor in front
  arrive();
  EXPECT_EQ(player().position, (Vec{140, 90}));
}

TEST_F(Walking, ATapOnAThingEndsWhereItFirstAnswersAndInReachWalksNowhere) {
  content.texts.parse(Language::english, "[plug]\nhead = [\"Plug\"]\npages = [\"A plug.\"]\n", "fixture");
  static constexpr Rect shelf{130, 30, 40, 40};
  begin([](RoomSetup& room) {
    scanItem(room, shelf, {.globSet = "com_tarp1"_key, .table = TextName{"plug"}});
  });
  player().placeAt({150, 150});
  run();
  tap({150, 36});
  arrive();
  run();
  EXPECT_TRUE(state().labelOn);
  EXPECT_GT(player().position.y, shelf.bottom()) << "the walk goes on past where the shelf answers";

  const Vec stood = player().position;
  tap({140, 40});
  EXPECT_FALSE(player().onPath());
  tap({150, 160});  // the floor: walked to as it is
  arrive();
  EXPECT_EQ(player().position, (Vec{150, 160}));
  EXPECT_NE(stood, player().position);
}

TEST_F(Walking, ATapNeverEndsInSceneryThatTapsGoRoundAndFromInsideItATapWalksOut) {
  // Leaves over open floor: the grid goes round them, the feet do not.
  static constexpr Rect leaves{140, 60, 60, 60};
  begin([](RoomSetup& room) { room.place<objNonSol>(leaves); });
  tap({170, 90});
  arrive();
  EXPECT_FALSE(leaves.contains(player().position))
      << "a tap on the leaves ends at " << player().position.x << ", " << player().position.y;

  // The start now lies where the grid counts the floor as blocked, and a path still has to be
  // found from there.
  player().placeAt({170, 90});  // walked in by keys
  run();
  tap({60, 100});
  arrive();
  EXPECT_EQ(player().position, (Vec{60, 100}));
}

TEST_F(Walking, ATapFarBeyondReachIsIgnored) {
  begin([](RoomSetup& room) { room.place<objBlock>(Rect{120, 0, 8, 180}); });
  tap({300, 100});
  EXPECT_FALSE(player().onPath());
  // The wall cuts off the far side, but this tap is near enough to be answered with the closest
  // spot on the player's side. That is 119.75 and not 120, as a block's left edge belongs to the
  // block.
  tap({150, 102});
  arrive();
  EXPECT_EQ(player().position, (Vec{119.75, 102}));
}

TEST_F(Walking, ATapWalkEndsAtAKeyOrWhenControlIsTaken) {
  begin();
  tap({300, 100});
  hold(rt::Key::up);
  run();
  EXPECT_FALSE(player().onPath());
  hold(rt::Key::up, false);

  tap({300, 100});
  ASSERT_TRUE(player().onPath());
  const Vec stopped = player().position;
  state().holds.take(Hold::developer);
  run(5_frames);
  EXPECT_EQ(player().position, stopped);
}

TEST_F(Walking, ATapThatTurnsAPageWalksNowhere) {
  content.texts.parse(Language::english, "[aside]\npages = [\"Keep walking.\", \"Still here.\"]\n",
                      "fixture");
  // The tap belongs to the text whether or not the text holds the player. When it does not, the
  // player is free to walk, so the turning of the page alone must keep the tap from starting a
  // path.
  for (const bool stopsPlayer : {false, true}) {
    begin();
    Talker& talker = game().spawn<Talker>();
    talker.globSet = stopsPlayer ? "com_tarp1"_key : "com_tr1"_key;  // each read for the first time
    talker.table = TextName{"aside"};
    talker.stopPlayer = stopsPlayer;
    talker.diag_textbox();
    for (int page = 0; page < 2; ++page) {
      run(40_ticks);
      tap({300, 100});
      EXPECT_FALSE(player().onPath()) << "page " << page << (stopsPlayer ? ", held" : ", walking on");
    }
    run(40_ticks);
    EXPECT_EQ(state().textBox, TextBox::none);
    tap({300, 100});
    EXPECT_TRUE(player().onPath()) << "the next tap walks";
    arrive();
  }
}

TEST_F(Walking, OneMoreTapOnTheTextPanelJustAfterItsLastPageWalksNowhere) {
  content.texts.parse(Language::english, "[aside]\npages = [\"Mind the stairs.\"]\n", "fixture");
  static constexpr Vec onPanel{900, 180};  // where the words stood, above floor that can be reached
  begin();
  Talker& talker = game().spawn<Talker>();
  talker.globSet = "com_tarp1"_key;
  talker.table = TextName{"aside"};
  talker.stopPlayer = true;
  talker.diag_textbox();
  run(40_ticks);
  // Canvas pixels, handed to click() as they are; tap() would convert them from room pixels.
  click(onPanel);
  ASSERT_GE(runUntil([this] { return state().textBox == TextBox::none; }, 30_ticks), 0);
  click(onPanel);
  EXPECT_FALSE(player().onPath()) << "the tap after the last page walks";
  tap({300, 100});
  EXPECT_TRUE(player().onPath()) << "a tap on the room itself walks at once";
  arrive();

  run(30_ticks);
  click(onPanel);
  EXPECT_TRUE(player().onPath()) << "once the text has long gone, a tap there walks";
}

TEST_F(Walking, ATapWhileAFadeStillHidesTheRoomWalksNowhere) {
  begin();
  game().ensure<objFadeOut>();
  ASSERT_GE(runUntil([this] { return game().world.find<objFadeOut>()->signalling(); }), 0);
  begin();  // the next room, which the fade uncovers
  int hiddenTaps = 0;
  // The fade is looked up again each time round, since it may have left the world and an old
  // pointer would dangle. No run() is needed here, as frames pass inside tap().
  for (const auto* fade = game().world.find<objFadeOut>(); fade && fade->alpha > 0;
       fade = game().world.find<objFadeOut>(), ++hiddenTaps) {
    ASSERT_FALSE(state().cc_control()) << "nothing else holds the player";
    tap({300, 100});
    ASSERT_FALSE(player().onPath()) << "a tap " << hiddenTaps << " frames into the new room walks";
  }
  // Without this, a fade that had already gone would skip the loop and its checks unnoticed.
  EXPECT_GT(hiddenTaps, 0);
  tap({300, 100});
  EXPECT_TRUE(player().onPath()) << "once the room shows, a tap walks";
}

TEST_F(Walking, TheGridComesAfterAnyWaitAndFreesAPlayerInAWall) {
  begin([](RoomSetup& room) {
    room.place<objBlock>(Rect{60, 60, 48, 80});
    room.state.holds.take(Hold::developer);
  });
  run(7000_frames);
  state().holds.release(Hold::developer);
  run(2_frames);
  // The start, x 100, is inside the block, whose right side is at 108. The feet are set down 2
  // pixels clear of it.
  EXPECT_EQ(player().position.x, 110);

  game().world.removeAll<objBlock>();
  // Asks for a new grid now that the blocks have gone, so that x 80, inside the wall until now,
  // can be walked to.
  ForceMPGridRebuild(game());
  run(2_frames);
  tap({80, 100});
  arrive();
  EXPECT_EQ(player().position, (Vec{80, 100}));
}

TEST_F(Walking, HintsAreOfferedOnMissionsAndOnTheMorningOfTheStorm) {
  // The last two rows differ only in the time of day: on day 5 at home, waking offers a hint and
  // morning does not.
  const struct {
    Area area;
    int day;
    DayTime time;
    bool offered;
  } cases[] = {{Area::mines, 2, DayTime::mission, true},
               {Area::comms, -1, DayTime::mission, false},
               {Area::home, 2, DayTime::mission, false},
               {Area::home, 5, DayTime::waking, true},
               {Area::home, 5, DayTime::morning, false}};
  for (const auto& [area, day, time, offered] : cases) {
    state().currentArea = area;
    state().whichDay = day;
    state().dayTime = time;
    begin();
    press(helpKey);
    run(10_ticks);
    EXPECT_EQ(state().textBox == TextBox::open, offered) << day;
    // Closes the text, if one came, so that the next case does not start with it open.
    read();
    run(20_ticks);
  }
}

}  // namespace
}  // namespace vq::test
