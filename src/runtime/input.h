#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

/// Virtual-key codes. Digits and letters are their upper-case ASCII codes: see `keyOf`.
enum class Key : std::uint8_t {
  backspace = 8,
  tab = 9,
  enter = 13,
  shift = 16,
  control = 17,
  alt = 18,
  capsLock = 20,
  escape = 27,
  space = 32,
  pageUp = 33,
  pageDown = 34,
  end = 35,
  home = 36,
  left = 37,
  up = 38,
  right = 39,
  down = 40,
  printScreen = 44,
  insert = 45,
  erase = 46,
  numpad0 = 96,
  numpad1,
  numpad2,
  numpad3,
  numpad4,
  numpad5,
  numpad6,
  numpad7,
  numpad8,
  numpad9,
  multiply = 106,
  add = 107,
  subtract = 109,
  decimal = 110,
  divide = 111,
  f1 = 112,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  semicolon = 186,
  equals = 187,
  comma = 188,
  minus = 189,
  period = 190,
  slash = 191,
  grave = 192,
  leftBracket = 219,
  backslash = 220,
  rightBracket = 221,
  apostrophe = 222
};

constexpr Key keyOf(char digitOrCapital) { return static_cast<Key>(digitOrCapital); }

/// The face buttons are bottom, right, left and top, whatever is printed on them.
enum class PadButton : std::uint8_t {
  face1,
  face2,
  face3,
  face4,
  leftShoulder,
  rightShoulder,
  leftTrigger,
  rightTrigger,
  select,
  start,
  leftStick,
  rightStick,
  up,
  down,
  left,
  right
};

enum class PadAxis : std::uint8_t { horizontal, vertical };
enum class PointerButton : std::uint8_t { primary, secondary, middle };

struct KeyEvent {
  Key key;
  bool down;
};
/// In interface-canvas pixels. Device 0 is the mouse or the first finger.
struct PointerMoved {
  Vec position;
  int device = 0;
};
struct PointerEvent {
  PointerButton button;
  bool down;
  int device = 0;
};
struct PadEvent {
  int slot;
  PadButton button;
  bool down;
};
/// The left stick, from -1 (left, up) to 1.
struct StickMoved {
  int slot;
  PadAxis axis;
  double value;
};
struct PadNotice {
  int slot;
  bool connected;
  std::string description = {};
  std::string guid = {};
};

using InputEvent = std::variant<KeyEvent, PointerMoved, PointerEvent, PadEvent, StickMoved, PadNotice>;

/// A press or a release lasts one frame, and counts even when both fall between two frames.
struct Button {
  bool held = false;
  bool pressed = false;
  bool released = false;

  void set(bool down);
};

struct Pointer {
  Vec position;
  std::array<Button, 3> buttons;

  const Button& operator[](PointerButton button) const { return buttons[static_cast<std::size_t>(button)]; }
  const Button& primary() const { return (*this)[PointerButton::primary]; }
};

struct Pad {
  bool connected = false;
  std::string description;
  std::array<Button, 16> buttons;
  std::array<double, 2> axes{};

  // Set by the game and carried out by the platform.
  double deadZone = 0;
  double vibration = 0;  ///< Of both motors, 0 to 1.
  bool lit = false;      ///< Whether the game has chosen `lightBar`.
  Colour lightBar;

  const Button& operator[](PadButton button) const { return buttons[static_cast<std::size_t>(button)]; }
  double axis(PadAxis which) const;
};

class Input {
 public:
  static constexpr int padSlots = 8;
  static constexpr int pointerDevices = 4;

  /// Takes an event for the coming frame. One for a slot or a device out of range is dropped.
  void feed(const InputEvent& event);
  /// Lets go of everything, as when the window loses focus.
  void releaseAll();
  /// Forgets the frame's presses and notices.
  void endFrame();

  const Button& operator[](Key key) const { return keys_[static_cast<std::size_t>(key)]; }
  bool anyKeyHeld() const { return keysHeld_ > 0 || !keysPressed_.empty(); }
  /// This frame's key presses, in order.
  const std::vector<Key>& keysPressed() const { return keysPressed_; }

  const Pointer& pointer(int device = 0) const { return pointers_.at(static_cast<std::size_t>(device)); }
  const Pad& pad(int slot) const { return pads_.at(static_cast<std::size_t>(slot)); }
  Pad& pad(int slot) { return pads_.at(static_cast<std::size_t>(slot)); }
  const std::vector<PadNotice>& padNotices() const { return padNotices_; }

  /// While the room lasts, a pointer press inside `area` of the canvas holds `key` down.
  void addTouchKey(Rect area, Key key) { touchKeys_.push_back({area, key}); }
  void clearTouchKeys();

 private:
  struct TouchKey {
    Rect area;
    Key key;
    int heldBy = -1;
  };

  void take(const KeyEvent& event);
  void take(const PointerMoved& event);
  void take(const PointerEvent& event);
  void take(const PadEvent& event);
  void take(const StickMoved& event);
  void take(const PadNotice& event);

  std::array<Button, 256> keys_;
  int keysHeld_ = 0;
  std::vector<Key> keysPressed_;
  std::array<Pointer, pointerDevices> pointers_;
  std::array<Pad, padSlots> pads_;
  std::vector<PadNotice> padNotices_;
  std::vector<TouchKey> touchKeys_;
  bool changed_ = false;
};

}  // namespace rt
