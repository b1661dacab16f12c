/*
 * Checks fades frame by frame: when they signal, cover the screen and vanish, when they give
 * control back after a room change, and how a FadeCue ties an action to the signal. leaveFor plays
 * the part of an exit, which starts a fade, waits for its signal and then changes room. The
 * expected numbers are frames, so a change to the fade's pace shows up here.
 */
#include "game/core/fade.h"

#include <gmock/gmock.h>

#include "game/core/markers.h"
#include "support/stage.h"

namespace vq::test {
namespace {

using testing::ElementsAre;

/// Counts how often its cue has acted.
class Waiter : public Object {
 public:
  using Object::Object;

  int acted = 0;
  // Acts by raising the count, so a cue that acted twice would be seen.
  FadeCue cue{this, game, [this] { ++acted; }};
};

class Fades : public testing::Test, public Stage {
 protected:
  static constexpr Room nextRoom = "colAhub"_room;

  Fades() {
    for (const Room room : {testRoom, nextRoom, "cutDayCount"_room, "cutEndVornal10"_room}) blank(room);
    enter(testRoom);
  }

  int framesUntilGone() {
    return runUntil([this] { return !anyFade(game()); });
  }

  /// Fades, and changes room when an exit would.
  void leaveFor(Room room, FadeColour colour = FadeColour::black) {
    // Leaves control held, so that the fade has something to give back on arrival.
    state().holds.take(Hold::developer);
    startFade(game(), colour);
    runUntil([&] { return findFade(game(), colour)->signalling(); });
    run(15_ticks);
    game().goTo(room);
    runUntilIn(room);
  }
};

TEST_F(Fades, SignalOnceAndClearByThemselves) {
  const struct {
    Room room;
    FadeColour colour;
    // Frames since the start: when the fade signals, when it first covers everything, and when it
    // is gone. In the test room these are 19, 21 and 68.
    int signal, black, gone;
  } cases[] = {{testRoom, FadeColour::black, 19, 21, 68},
               {testRoom, FadeColour::white, 19, 21, 68},
               {"cutEndVornal10"_room, FadeColour::black, 37, 41, 86},
               {"cutEndVornal10"_room, FadeColour::white, 19, 21, 98}};
  for (const auto& [room, colour, signal, black, gone] : cases) {
    SCOPED_TRACE(gone);
    enter(room);
    startFade(game(), colour);
    std::vector<int> signals, covered;
    int frame = 0;
    while (const Fade* fade = findFade(game(), colour)) {
      if (fade->signalling()) signals.push_back(frame);
      if (rt::equal(fade->alpha, 1)) covered.push_back(frame);
      // Asks for the same fade on every frame. If that began it anew, it would never finish and
      // the bound of 200 frames would be hit.
      startFade(game(), colour);
      run();
      ASSERT_LT(++frame, 200);
    }
    EXPECT_THAT(signals, ElementsAre(signal));
    EXPECT_EQ(covered.at(0), black);
    EXPECT_EQ(frame, gone);
  }
}

TEST_F(Fades, ArriveBlackAndGiveControlBackExceptAtTheDayCardAndTheLastFlash) {
  const struct {
    Room room;
    FadeColour colour;
    // -1 where control is still held after 60 frames.
    int freedAfter;
  } cases[] = {{nextRoom, FadeColour::black, 14},
               {nextRoom, FadeColour::white, 14},
               {"cutDayCount"_room, FadeColour::black, -1},
               {"cutEndVornal10"_room, FadeColour::white, -1}};
  for (const auto& [room, colour, freedAfter] : cases) {
    SCOPED_TRACE(nameOf(room));
    enter(testRoom);
    leaveFor(room, colour);
    EXPECT_EQ(findFade(game(), colour)->alpha, 1);
    EXPECT_EQ(runUntil([this] { return !state().cc_control(); }, 60_frames), freedAfter);
    ASSERT_GE(framesUntilGone(), 0);
  }
}

TEST_F(Fades, WaitClearInAPassageAndCoverItsEnd) {
  content.rooms.replace("doorColAanim"_room, [](RoomSetup& room) { room.add<objDoorPar>(); });
  leaveFor("doorColAanim"_room);
  run(100_frames);
  ASSERT_TRUE(findFade(game()));
  EXPECT_TRUE(rt::equal(findFade(game())->alpha, 0));
  EXPECT_TRUE(state().cc_control());

  enter(nextRoom);
  EXPECT_GT(findFade(game())->alpha, 0.8);
  EXPECT_EQ(framesUntilGone(), 9);
}

TEST_F(Fades, ACueJoinsAFadeBeforeItsSignalAndOtherwiseWaitsForTheNext) {
  // How long the fade has been going when the cue starts, and how long it then takes to act.
  for (const auto& [headStart, wait] : {std::pair{0, 50}, {10, 40}, {19, 31}, {20, 99}}) {
    SCOPED_TRACE(headStart);
    Waiter& waiter = game().spawn<Waiter>();
    startFade(game());
    run(Frames{headStart});
    const int took = runUntil([&] {
      // Called on every frame until the cue acts, so a repeated start must not put the wait back.
      if (waiter.acted == 0) waiter.cue.start();
      return waiter.acted > 0;
    });
    // A cue started at frame 0, 10 or 19 acts at the fade's frame 50, as in 10 + 40. At 20 the
    // signal of frame 19 has passed, so the cue waits until the old fade is gone at 68 and acts at
    // 20 + 99 = 119.
    EXPECT_EQ(took, wait);
    framesUntilGone();
    EXPECT_EQ(waiter.acted, 1);
  }
}

}  // namespace
}  // namespace vq::test
