/*
 * Checks how events from the system become the game's input, and how real time becomes game
 * frames. The Devices fixture pushes events into SDL's own queue and lets Controls carry them over
 * to the host once a frame, so a test sees what the game would see. The keymap and the pacer are
 * tested by themselves, the pacer against a simulated clock.
 */
#include "platform/controls.h"

#include <gmock/gmock.h>

#include "platform/keymap.h"
#include "platform/pacer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using rt::Key;

/// The canvas of 1920 by 1080 stands in the middle of a window that is too wide for it.
class Devices : public testing::Test {
 protected:
  Devices() {
    // SDL drops joystick events while no window of the program has the focus, and a headless
    // display gives it none. The empty frame takes in what was queued before the test.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    nextFrame();
  }

  void nextFrame(std::initializer_list<SDL_Event> events = {}) {
    // Ending the old frame comes first, so that its presses and releases do not carry over into
    // the new one.
    input.endFrame();
    for (SDL_Event event : events) SDL_PushEvent(&event);
    controls.exchange(host);
  }

  // The order matters: the host is built on the catalog and the store, `input` refers into the
  // host, and the controls need the display.
  const rt::Catalog catalog;
  rt::MemoryStore store;
  rt::Host host{catalog, store, 1};
  rt::Input& input = host.input;
  // At 180 high the canvas is drawn at a sixth of its size, 320 wide, which leaves a bar of 40 on
  // either side.
  const Display display = Display::headless({400, 180});
  Controls controls{display};
};

SDL_Event space(Uint32 type) { return {.key = {.type = type, .keysym = {SDL_SCANCODE_SPACE, SDLK_SPACE}}}; }

// SDL gives finger positions as shares of the window, from 0 to 1, not in pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x) {
  return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5}};
}

TEST(Keymap, FollowsTheLayoutWhereItHasLatinLetters) {
  // A Latin letter on the key wins over its place: the Q key that types a is A. Where the key
  // types a sign or a Cyrillic letter, its place decides, and a key the game has no use for gives
  // nothing.
  const std::pair<SDL_Keysym, std::optional<Key>> cases[] = {
      {{SDL_SCANCODE_Q, SDLK_a}, rt::keyOf('A')},     {{SDL_SCANCODE_1, SDLK_AMPERSAND}, rt::keyOf('1')},
      {{SDL_SCANCODE_6, SDLK_MINUS}, rt::keyOf('6')}, {{SDL_SCANCODE_W, U'ц'}, rt::keyOf('W')},
      {{SDL_SCANCODE_KP_3, SDLK_KP_3}, Key::numpad3}, {{SDL_SCANCODE_F4, SDLK_F4}, Key::f4},
      {{SDL_SCANCODE_MUTE, SDLK_MUTE}, std::nullopt}};
  for (const auto& [pressed, key] : cases) EXPECT_EQ(keyOf(pressed), key) << pressed.scancode;
}

TEST_F(Devices, ATapBetweenFramesCountsAndLosingFocusLetsGo) {
  nextFrame({space(SDL_KEYDOWN), space(SDL_KEYUP)});
  EXPECT_TRUE(input[Key::space].pressed);
  // The key's release goes to another window, so the loss of focus has to let go of it.
  nextFrame({space(SDL_KEYDOWN), {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
  EXPECT_FALSE(input[Key::space].held);
  EXPECT_FALSE(host.window.focused);
}

TEST_F(Devices, MouseAndFingersPointIntoTheCanvas) {
  nextFrame({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 50, .y = 90}}});
  // (50 - 40) * 6 = 60 across and 90 * 6 = 540 down.
  EXPECT_EQ(input.pointer().position, (rt::Vec{60, 540}));
  EXPECT_TRUE(input.pointer()[rt::PointerButton::secondary].pressed);

  nextFrame({finger(SDL_FINGERDOWN, 71, 0.25), finger(SDL_FINGERDOWN, 5, 0.25)});
  // Fingers take pointers in the order in which they touch, whatever their ids, and the second
  // keeps pointer 1 after the first has lifted.
  nextFrame({finger(SDL_FINGERUP, 71, 0.25), finger(SDL_FINGERMOTION, 5, 0.5)});
  EXPECT_TRUE(input.pointer(0).primary().released);
  EXPECT_TRUE(input.pointer(1).primary().held);
  EXPECT_EQ(input.pointer(1).position, (rt::Vec{960, 540}));
}

TEST_F(Devices, APadIsPluggedInPlayedRumbledAndPulledOut) {
  // SDL writes here through `userdata`, so it must outlive the pad, which is detached before the
  // test ends.
  Uint16 motor = 0;
  const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                            .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            .naxes = SDL_CONTROLLER_AXIS_MAX,
                                            .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                            .name = "Test Pad",
                                            .userdata = &motor,
                                            .Rumble = [](void* seen, Uint16 low, Uint16) {
                                              *static_cast<Uint16*>(seen) = low;
                                              return 0;
                                            }};
  const int index = SDL_JoystickAttachVirtualEx(&description);
  nextFrame();
  ASSERT_EQ(input.padNotices().size(), 1u);
  rt::Pad& pad = input.pad(input.padNotices()[0].slot);
  EXPECT_EQ(pad.description, "Test Pad");

  // SDL finds a joystick by its instance only once it has been opened, so this has to follow the
  // frame in which the controls took up the pad.
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  pad.vibration = 1;
  nextFrame();
  EXPECT_TRUE(pad[rt::PadButton::face3].pressed);
  EXPECT_TRUE(pad[rt::PadButton::rightTrigger].pressed);
  EXPECT_EQ(pad.axis(rt::PadAxis::vertical), -1);
  EXPECT_EQ(motor, SDL_MAX_UINT16);

  SDL_JoystickDetachVirtual(index);
  nextFrame();
  EXPECT_FALSE(pad.connected);
  // The stick and button were not let go before the pad went; unplugging must reset them.
  EXPECT_FALSE(pad[rt::PadButton::face3].held);
  EXPECT_EQ(pad.axis(rt::PadAxis::vertical), 0);
}

TEST(Pacer, RunsSixtyFramesASecondAtAnyRefreshRate) {
  for (const int hertz : {24, 50, 59, 60, 75, 144}) {
    const auto refresh = 1'000'000'000ns / hertz;
    Pacer::Time now;
    Pacer pacer(now);
    int frames = 0;
    while (now < Pacer::Time(10s)) {
      now = std::max(now, pacer.next());
      frames += pacer.framesDue(now);
      // On to the next refresh: with 20 ms between refreshes, 33 ms becomes 40. A time that is
      // already on a refresh moves by a whole one, so the loop cannot stand still.
      now += refresh - now.time_since_epoch() % refresh;
    }
    EXPECT_NEAR(frames, 600, 3) << hertz;
  }
}

TEST(Pacer, DoesNotRaceAfterALongStall) {
  Pacer pacer({});
  const Pacer::Time awake(1h);
  // An hour would owe 216,000 frames. The number is capped, and the next frame lies ahead of the
  // present, so the debt is dropped rather than worked off.
  EXPECT_EQ(pacer.framesDue(awake), Pacer::mostFramesAtOnce);
  EXPECT_GT(pacer.next(), awake);
}

}  // namespace
}  // namespace platform
