/*
 * Plays a lift and a password door from start to finish, once for each way of giving input. The
 * tests state what the player wants through use, choose, openKeyboard and type, and these pass it
 * on to act, which turns it into a key, a pad button or a click. Each test backs out once before
 * going through, so the control handed back after a refusal is covered as well.
 */
#include "game/dialogue/answer_box.h"
#include "game/player/doors.h"
#include "game/player/lift.h"
#include "game/player/tap_button.h"
#include "game/terminal/key_entry.h"
#include "play.h"

namespace vq::test {
namespace {

using rt::PadButton;

enum class Device { keyboard, pad, mouse, finger };

struct Hands {
  const char* name;
  Device device;
  bool padPluggedIn = false;

  // The test names are built from this text, so each name must be unique and contain no spaces or
  // punctuation.
  friend void PrintTo(const Hands& hands, std::ostream* out) { *out << hands.name; }
};

/// Plays with one device, and never touches another.
class OneDevice : public Play, public testing::WithParamInterface<Hands> {
 protected:
  static constexpr Vec landing{40, 50};

  // The base needs its target before the fixture exists; device can be called this early because
  // it is static and reads only the test parameter.
  OneDevice() : Play({.target = device() == Device::finger ? Target::touch : Target::desktop}) {
    if (GetParam().padPluggedIn) host.input.feed(rt::PadNotice{0, true});
  }

  static Device device() { return GetParam().device; }

  /// Presses the key or the button, or taps the place.
  void act(rt::Key key, PadButton button, Vec canvasPoint) {
    if (device() == Device::keyboard) return press(key);
    // Mouse and finger both end in a click; they differ by the target chosen in the constructor.
    device() == Device::pad ? press(button) : click(canvasPoint);
  }

  void use() {
    run(20_ticks);
    // A key or a pad needs one press. A pointer may need three: one on the zone to bring up the
    // tap button, then two on the button itself. The loop stops as soon as the player is held, so
    // no spare press reaches what has opened.
    for (int presses = 0; presses < 3 && !state().cc_control(); ++presses) {
      const auto* button = game().world.find<objUIcontextualTapButton>();
      act(xKey, PadButton::face1, game().world.toCanvas(button ? button->position : zone.centre()));
      run(5_frames);
    }
  }

  void choose(Choice choice) {
    // A failed ASSERT returns from this helper only, and the calling test carries on.
    ASSERT_GE(runUntil([this] { return state().answerBox == AnswerBox::open; }, 300_frames), 0);
    constexpr PadButton buttons[] = {PadButton::face3, PadButton::face4, PadButton::face2};
    // Square is key 1 and the first entry of buttons, face3; the key is counted from 1 and the
    // slot from 0.
    act(rt::keyOf(static_cast<char>('0' + indexOf(choice))), buttons[slotOf(choice)],
        game().world.find<objAnswers>()->area(choice).centre());
  }

  void openKeyboard() {
    use();
    choose(Choice::square);
    ASSERT_GE(runUntil([this] { return game().world.exists<objTermKeyEntry>(); }, 60_frames), 0);
  }

  /// The pad's cursor starts on 1, and `moves` take it to the key.
  void type(char key, std::initializer_list<PadButton> moves) {
    if (device() == Device::pad)
      for (const PadButton move : moves) press(move);
    act(rt::keyOf(key), PadButton::face1, keyCapOf(rt::keyOf(key))->area.centre());
  }
};

TEST_P(OneDevice, TurnsALiftDownAndThenRidesIt) {
  begin([](RoomSetup& room) { lift(room, zone, {.up = "colAHallE"_room, .down = {{nextRoom, landing}}}); });
  use();
  // Circle declines the ride, and triangle, the second answer, then takes it down.
  choose(Choice::circle);
  EXPECT_GE(runUntil([this] { return !state().cc_control(); }, 30_frames), 0);

  use();
  choose(Choice::triangle);
  ASSERT_GT(runUntilIn(nextRoom, 300_frames), 0);
  EXPECT_EQ(player().position, landing);
}

TEST_P(OneDevice, LeavesAPasswordDoorAndThenOpensIt) {
  begin([](RoomSetup& room) {
    passwordExit(room, zone, {Way::back, {nextRoom, landing}, "txt_elv_01"_txt},
                 {.globSet = "com3_dr4F"_key, .pwLock = "2W"});
  });
  openKeyboard();
  const bool pointing = device() == Device::mouse || device() == Device::finger;
  // The instructions for moving about the keys are shown to keyboard and pad, not to a pointer.
  EXPECT_EQ(shows(text("ui_trm_inst1"_txt)), !pointing);
  act(cancelKey, PadButton::face2, exitKeyCap().area.centre());
  ASSERT_GE(runUntil([this] { return !state().cc_control(); }, 30_frames), 0);

  openKeyboard();
  // The cursor goes right from 1 to 2 and stays there, so a single step down then reaches W.
  type('2', {PadButton::right});
  type('W', {PadButton::down});
  act(menuKey, scanButton, keyCapOf(menuKey)->area.centre());
  ASSERT_GT(runUntilIn(nextRoom, 400_frames), 0);
  EXPECT_TRUE(progress().done("com3_dr4F"_key));
  EXPECT_FALSE(state().cc_control());
}

// The two entries beside a pad have one plugged in that is never pressed, which must not change
// how mouse or finger plays.
INSTANTIATE_TEST_SUITE_P(By, OneDevice,
                         testing::Values(Hands{"Keyboard", Device::keyboard}, Hands{"Pad", Device::pad, true},
                                         Hands{"Mouse", Device::mouse},
                                         Hands{"MouseBesideAPad", Device::mouse, true},
                                         Hands{"Finger", Device::finger},
                                         Hands{"FingerBesideAPad", Device::finger, true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vq::test
