
/*
 * Checks when pausing is allowed, how long a forced hold on the controls lasts across rooms, and
 * that a vibration ends by itself. The fixture is its own Stage, and visit enters the test room
 * again to bring about a room change.
 */
#include <gmock/gmock.h>

#include "game/core/fade.h"
#include "game/player/player.h"
#include "game/player/rumble.h"
#include "support/stage.h"

namespace vq::test {
namespace {

class Controller : public testing::Test, public Stage {
 protected:
  Controller() { blank(testRoom); }

  void visit() {
    game().goTo(testRoom);
    run();
  }
};

TEST_F(Controller, PausingWaitsForTheTitleAndForFadesAndFiles) {
  enter(testRoom);
  run(60_ticks);
  EXPECT_FALSE(state().canPause);
  state().pauseReady = true;

  const std::function<void(bool)> hindrances[] = {
      [this](bool on) { state().showSaveUI = on; }, [this](bool on) { state().showLoadUI = on; },
      [this](bool on) { on ? startFade(game()) : game().world.removeAll<Fade>(); },
      [this](bool on) { on ? startFade(game(), FadeColour::white) : game().world.removeAll<Fade>(); }};
  for (const auto& hinder : hindrances)
    for (const bool on : {true, false}) {
      // Each hindrance is lifted before the next is put on, so a change in canPause is due to that
      // one alone. A frame has to run before canPause follows.
      hinder(on);
      run();
      EXPECT_EQ(state().canPause, !on) << &hinder - hindrances;
    }
}

TEST_F(Controller, AHoldLeftByATerminalLastsThroughScenesAndEndsInPlay) {
  const objPlayer& player = game().ensure<objPlayer>();
  state().cc_force = true;
  state().beginScene();
  visit();
  EXPECT_TRUE(state().cc_control() && state().cc_force);
  EXPECT_FALSE(player.visible);

  // With both flags down, the next room change lets go of cc_force and shows the player again.
  state().titleScreen = state().hidePlayer = false;
  visit();
  EXPECT_FALSE(state().cc_control() || state().cc_force);
  EXPECT_TRUE(player.visible);
}

TEST_F(Controller, AVibrationThatNobodyStopsIsCutOff) {
  host.input.feed(rt::PadNotice{0, true});
  enter(testRoom);
  press(rt::PadButton::face3);
  scr_startRumble(game(), 0.5);
  // Nobody ends the rumble here, so the count of 240 frames is the cut-off itself.
  EXPECT_EQ(runUntil([this] { return game().pad().vibration == 0; }), 240);
  EXPECT_FALSE(state().rumble);
}

}  // namespace
}  // namespace vq::test
