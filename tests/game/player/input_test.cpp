/*
 * Checks how the game settles which kind of input is in use, and what follows from it: prompts,
 * glyphs, the confirm button and vibration. Tests feed events to the host, let frames pass and
 * read the outcome from state() or from query functions. Tests with a pad call plugIn() before the
 * first pad press.
 */
#include "game/player/input.h"

#include "game/player/rumble.h"
#include "play.h"

namespace vq::test {
namespace {

using rt::PadButton;

class Input : public Play {
 protected:
  // Runs no frame itself; the caller's next press or run carries the game on. A later call speaks
  // for the same pad, number 0, so its description takes the place of the last.
  void plugIn(std::string description = "pad") {
    host.input.feed(rt::PadNotice{0, true, std::move(description)});
  }
};

TEST_F(Input, ADesktopKeepsTheFamilyUsedLast) {
  begin();
  EXPECT_EQ(state().forceInput, InputFamily::keyboard);
  tap(start);
  run(10_frames);
  EXPECT_EQ(state().forceInput, InputFamily::touch);
  EXPECT_TRUE(CheckIfMobile(game()));
  press(rt::Key::left);
  run(10_frames);
  EXPECT_EQ(state().ui, GlyphSet::pc);
  EXPECT_TRUE(CheckIfDesktop(game()));
}

TEST_F(Input, APadIsAtHandOncePluggedInAndInUseOncePressed) {
  plugIn();
  begin();
  EXPECT_EQ(GetUIPromptMode(game()), PromptMode::pad);
  press(PadButton::left);
  EXPECT_EQ(inputInUse(game()), PromptMode::keys);
  press(PadButton::down);
  EXPECT_EQ(inputInUse(game()), PromptMode::pad);
}

TEST_F(Input, APadIsKnownByItsDescription) {
  // The first and last rows both contain the words of a wireless controller, yet the one that
  // opens with them is a PlayStation 4 pad and the other an Xbox one. The second row names two
  // models, and the PS5 wins.
  const struct {
    const char* description;
    PadFamily family;
    GlyphSet glyphs;
    PadButton confirm;
  } pads[] = {{"WIRELESS Controller", PadFamily::playStation4, GlyphSet::playStation, PadButton::face1},
              {"PS4 and PS5 pad", PadFamily::playStation5, GlyphSet::playStation, PadButton::face1},
              {"Nintendo Pro", PadFamily::switchPad, GlyphSet::switchPad, PadButton::face2},
              {"Some wireless controller", PadFamily::xbox, GlyphSet::xbox, PadButton::face1}};
  begin();
  for (const auto& pad : pads) {
    plugIn(pad.description);
    press(PadButton::face3);
    EXPECT_EQ(state().gameInput, pad.family) << pad.description;
    EXPECT_EQ(state().ui, pad.glyphs) << pad.description;
    EXPECT_EQ(state().xButton, pad.confirm) << pad.description;
  }
}

TEST_F(Input, TheOverrideChoosesWhatConfirms) {
  using enum InputOverride;
  const struct {
    InputOverride forced;
    bool key, pad, tap;
  } cases[] = {{automatic, true, true, true},
               {keyboard, true, false, true},
               {xbox, false, true, false},
               {playStation5, false, true, false},
               {touch, false, false, true}};
  // Reads GetPush() before any frame runs, then lets go and ends the input frame, so that one
  // event cannot confirm for the next.
  const auto confirmedBy = [&](const rt::InputEvent& event) {
    host.input.feed(event);
    const bool pushed = GetPush(game());
    host.input.releaseAll();
    host.input.endFrame();
    return pushed;
  };
  plugIn();
  for (const auto& [forced, key, pad, tapped] : cases) {
    SCOPED_TRACE(static_cast<int>(forced));
    state().forceInputOR = forced;
    EXPECT_EQ(confirmedBy(rt::KeyEvent{rt::Key::space, true}), key);
    EXPECT_EQ(confirmedBy(rt::PadEvent{0, PadButton::face1, true}), pad);
    EXPECT_EQ(confirmedBy(rt::PointerEvent{rt::PointerButton::primary, true}), tapped);
    EXPECT_FALSE(confirmedBy(rt::PointerEvent{rt::PointerButton::secondary, true}));
  }
}

TEST_F(Input, OnlyAPadInUseVibratesAndOneVibrationAtATime) {
  begin();
  game().options.allowRumble = true;
  plugIn();
  scr_startRumble(game(), 0.25, 5_ticks);
  EXPECT_FALSE(state().rumble);

  press(PadButton::face3);
  scr_startRumble(game(), 0.25, 5_ticks);
  // Asked for while the first still runs, this one is dropped: the strength stays 0.25 and ends
  // after 10 frames, two for each of the 5 ticks.
  scr_startRumble(game(), 1, 50_ticks);
  EXPECT_EQ(game().pad().vibration, 0.25);
  EXPECT_EQ(runUntil([&] { return game().pad().vibration == 0; }), 10);
}

TEST(TouchBuild, StaysWithTouchWhenAKeyIsHeld) {
  Stage stage({.target = Target::touch});
  stage.hold(rt::Key::left);
  stage.run(2_frames);
  EXPECT_EQ(stage.state().forceInputOR, InputOverride::touch);
  EXPECT_EQ(stage.state().forceInput, InputFamily::touch);
}

TEST(DoubleTaps, ComeWithinHalfASecond) {
  DoubleTap memory;
  EXPECT_FALSE(memory.tap(0));
  // Taps 500 apart still make a pair. The tap at 1001 comes 501 after the one before and fails,
  // but it opens the next pair, which the tap at 1100 completes.
  EXPECT_TRUE(memory.tap(500));
  EXPECT_FALSE(memory.tap(1001));
  EXPECT_TRUE(memory.tap(1100));
}

}  // namespace
}  // namespace vq::test
