/*
 * Turns a stream of input events into state that can be asked for at any moment. `feed` hands each
 * event to the `take` for its type, which updates what is held and marks presses and releases;
 * those marks last until `endFrame`. Touch regions turn pointer presses into key events, so they
 * end up in the same key state.
 */
#include "runtime/input.h"

#include <cmath>

namespace rt {
namespace {

template <typename Item, std::size_t size>
Item* slotIn(std::array<Item, size>& items, int index) {
  return index >= 0 && index < static_cast<int>(size) ? &items[static_cast<std::size_t>(index)] : nullptr;
}

void letGo(Pad& pad) {
  for (Button& button : pad.buttons) button.set(false);
  pad.axes = {};
}

}  // namespace

void Button::set(bool down) {
  // A repeated "down" is no new press.
  if (down == held) return;
  held = down;
  (down ? pressed : released) = true;
}

double Pad::axis(PadAxis which) const {
  const double value = axes[static_cast<std::size_t>(which)];
  // Values beyond the zone are not rescaled: with a zone of 0.2, 0.2 gives 0 and 0.25 stays 0.25.
  return std::abs(value) > deadZone ? value : 0;
}

void Input::feed(const InputEvent& event) {
  std::visit([this](const auto& which) { take(which); }, event);
  changed_ = true;
}

void Input::take(const KeyEvent& event) {
  Button& key = keys_[static_cast<std::size_t>(event.key)];
  // Keeps `keysHeld_` true to the keys: a repeat counted twice would leave `anyKeyHeld` stuck
  // after one release.
  if (key.held == event.down) return;
  key.set(event.down);
  keysHeld_ += event.down ? 1 : -1;
  if (event.down) keysPressed_.push_back(event.key);
}

void Input::take(const PointerMoved& event) {
  if (Pointer* pointer = slotIn(pointers_, event.device)) pointer->position = event.position;
}

void Input::take(const PointerEvent& event) {
  Pointer* pointer = slotIn(pointers_, event.device);
  if (!pointer) return;
  pointer->buttons[static_cast<std::size_t>(event.button)].set(event.down);
  if (event.button != PointerButton::primary) return;
  for (TouchKey& region : touchKeys_) {
    // A press goes by the last position fed, so the move must come before it. A release goes by
    // who holds the region, so a finger that slid outside still lets go of the key.
    if (event.down ? !region.area.contains(pointer->position) : region.heldBy != event.device) continue;
    region.heldBy = event.down ? event.device : -1;
    take(KeyEvent{region.key, event.down});
  }
}

void Input::take(const PadEvent& event) {
  Pad* pad = slotIn(pads_, event.slot);
  if (pad && pad->connected) pad->buttons[static_cast<std::size_t>(event.button)].set(event.down);
}

void Input::take(const StickMoved& event) {
  Pad* pad = slotIn(pads_, event.slot);
  if (pad && pad->connected) pad->axes[static_cast<std::size_t>(event.axis)] = event.value;
}

void Input::take(const PadNotice& event) {
  Pad* pad = slotIn(pads_, event.slot);
  if (!pad) return;
  // Done for unplugging and plugging in alike, so held buttons get their release and a new pad
  // starts at rest.
  letGo(*pad);
  pad->connected = event.connected;
  pad->description = event.description;
  padNotices_.push_back(event);
}

void Input::releaseAll() {
  for (Button& key : keys_) key.set(false);
  // Reset by hand, as the loop above bypasses the counting in `take`.
  keysHeld_ = 0;
  for (Pointer& pointer : pointers_)
    for (Button& button : pointer.buttons) button.set(false);
  for (Pad& pad : pads_) letGo(pad);
  changed_ = true;
}

void Input::endFrame() {
  // Whatever sets a mark also sets `changed_`, so a quiet frame has nothing to clear.
  if (!changed_) return;
  const auto settle = [](auto& buttons) {
    for (Button& button : buttons) button.pressed = button.released = false;
  };
  settle(keys_);
  for (Pointer& pointer : pointers_) settle(pointer.buttons);
  for (Pad& pad : pads_) settle(pad.buttons);
  keysPressed_.clear();
  padNotices_.clear();
  changed_ = false;
}

void Input::clearTouchKeys() {
  for (const TouchKey& region : touchKeys_)
    if (region.heldBy >= 0) feed(KeyEvent{region.key, false});
  touchKeys_.clear();
}

}  // namespace rt
