/*
 * Empties SDL's event queue on each exchange and turns the events into input and window flags for
 * the host; types it does not know go to the pads, which are driven once the queue is empty. Mouse
 * and finger positions become canvas points through the display. A position is fed before the
 * press or release that came with it, so that the button acts where the pointer now is.
 */
#include "platform/controls.h"

#include <algorithm>

#include "platform/keymap.h"

namespace platform {
namespace {

std::optional<rt::PointerButton> buttonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return rt::PointerButton::primary;
    case SDL_BUTTON_RIGHT: return rt::PointerButton::secondary;
    case SDL_BUTTON_MIDDLE: return rt::PointerButton::middle;
    default: return std::nullopt;
  }
}

}  // namespace

Controls::Controls(const Display& display) : display_(display) {
  // Otherwise SDL would also report touches as mouse events, and one finger would be fed twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The game spells its words from key presses, which an input method would swallow.
  SDL_StopTextInput();
}

void Controls::exchange(rt::Host& host) {
  for (SDL_Event event; SDL_PollEvent(&event);) take(event, host);
  pads_.drive(host.input);
}

void Controls::take(const SDL_Event& event, rt::Host& host) {
  switch (event.type) {
    case SDL_QUIT: host.window.closeRequested = true; break;
    case SDL_APP_WILLENTERBACKGROUND: host.window.suspended = true; break;
    case SDL_APP_DIDENTERFOREGROUND: host.window.suspended = false; break;
    case SDL_WINDOWEVENT: takeWindow(event.window, host); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key sends further key-down events marked as repeats; these are dropped, as are keys
      // without a mapping.
      if (const auto key = keyOf(event.key.keysym); key && !event.key.repeat)
        host.input.feed(rt::KeyEvent{*key, event.type == SDL_KEYDOWN});
      break;
    case SDL_MOUSEMOTION: takeMouse(event.motion.x, event.motion.y, host); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      takeMouse(event.button.x, event.button.y, host);
      if (const auto button = buttonOf(event.button.button))
        host.input.feed(rt::PointerEvent{*button, event.type == SDL_MOUSEBUTTONDOWN});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: takeFinger(event.tfinger, host); break;
    default: pads_.take(event, host.input);
  }
}

void Controls::takeWindow(const SDL_WindowEvent& event, rt::Host& host) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: host.window.focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      host.window.focused = false;
      // Keys let go while another window has the focus are not reported here, so they would seem
      // held for good.
      host.input.releaseAll();
      break;
    default: break;
  }
}

void Controls::takeMouse(int x, int y, rt::Host& host) const {
  // SDL gives the mouse in window units, so the share is taken of size() and not of pixels(): x =
  // 320 in a window 1280 wide is 0.25.
  const auto [width, height] = display_.size();
  host.input.feed(
      rt::PointerMoved{display_.toCanvas({1. * x / width, 1. * y / height}, host.picture.canvas)});
}

void Controls::takeFinger(const SDL_TouchFingerEvent& event, rt::Host& host) {
  // A laptop's touchpad reports its fingers too, and they point at nothing.
  if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  const bool lands = event.type == SDL_FINGERDOWN, lifts = event.type == SDL_FINGERUP;
  // A landing finger looks for an empty slot, a moving or lifting one for the slot with its id.
  // When there is none, as with more fingers than slots, the event is ignored.
  const auto place = std::ranges::find(fingers_, lands ? std::nullopt : std::optional(event.fingerId));
  if (place == fingers_.end()) return;
  *place = lifts ? std::nullopt : std::optional(event.fingerId);
  // The slot's index serves as the device number, so a finger keeps its number until it lifts, and
  // a later finger may get it again.
  const int device = static_cast<int>(place - fingers_.begin());
  host.input.feed(rt::PointerMoved{display_.toCanvas({event.x, event.y}, host.picture.canvas), device});
  if (lands || lifts) host.input.feed(rt::PointerEvent{rt::PointerButton::primary, lands, device});
}

}  // namespace platform
