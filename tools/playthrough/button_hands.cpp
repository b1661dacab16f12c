/*
 * Turns wishes into key and pad events by steering and confirming. `ButtonHands` compares a cursor
 * or the player with the goal and makes one `nudge`, `steer` or `confirm`, which the subclasses
 * translate into events queued with `then`. A press takes two queued frames, down and then up;
 * steering and scanning queue one and leave their input held. No goal is remembered here, so the
 * caller asks again until it is met.
 */
#include "playthrough/button_hands.h"

#include <algorithm>
#include <cmath>

#include "game/terminal/key_cursor.h"

namespace playthrough {
namespace {

using namespace vq;
using rt::PadButton;

constexpr int padSlot = 0;
/// Half a frame's stride: nearer than this, a step would only overshoot.
constexpr double nearEnough = 1.01;

/// The first move of the shortest way between two keys of the on-screen keyboard.
CursorMove firstMove(const KeyCap& from, const KeyCap& to, TerminalKind kind) {
  using enum CursorMove;
  // A breadth-first search in which `reached` is both the queue and the list of visited keys.
  // Beside a key stands the move that began its path: one found by right and then down is stored
  // with right.
  std::vector<std::pair<const KeyCap*, CursorMove>> reached{{&from, right}};
  for (std::size_t next = 0; reached.at(next).first != &to; ++next)
    for (const CursorMove move : {right, left, up, down}) {
      const KeyCap* key = &neighbourOf(*reached[next].first, move, kind);
      const CursorMove first = next == 0 ? move : reached[next].second;
      if (key == &to) return first;
      if (std::ranges::none_of(reached, [key](const auto& known) { return known.first == key; }))
        reached.emplace_back(key, first);
    }
  // Reached only when both keys are the same. If no path leads to the target, `at` throws once the
  // list runs out.
  return right;
}

}  // namespace

void ButtonHands::activate(const obj_ui_menuController& menu, std::size_t control) {
  if (menu.selectedIndex() == control) return confirm();
  nudge(menu.canvas()->navigationalStyle() == rt::Flow::row ? CursorMove::right : CursorMove::down);
}

void ButtonHands::fly(const objMissionCursor& cursor, const MapCell& to) {
  const MapCell& from = cursor.cell();
  if (&from == &to) return confirm();
  // The lower row can be the longer one, so columns are changed there.
  if (to.row > from.row) return nudge(CursorMove::down);
  // From column 0 of the lower row to column 2 of the upper one, successive calls give right,
  // right, up and then confirm.
  if (to.column == from.column) return nudge(CursorMove::up);
  nudge(to.column > from.column ? CursorMove::right : CursorMove::left);
}

void ButtonHands::walk(std::vector<Vec>& way) {
  const auto sign = [](double distance) {
    return std::abs(distance) < nearEnough ? 0 : std::copysign(1, distance);
  };
  // Drops points that are near enough on both axes. With the next point 5 to the right and 0.5
  // down, the direction is {1, 0}.
  for (; !way.empty(); way.pop_back()) {
    const Vec ahead = way.back() - game.player->position;
    if (const Vec direction{sign(ahead.x), sign(ahead.y)}; direction != Vec{}) return steer(direction);
  }
  steer({});
}

// Keys

void KeyboardHands::press(rt::Key key) {
  for (const bool down : {true, false}) then({rt::KeyEvent{key, down}});
}

void KeyboardHands::answer(Choice choice) { press(std::array{sqKey, trKey, crKey}[slotOf(choice)].first); }

void KeyboardHands::scan() { then({rt::KeyEvent{scanKey, true}}); }

void KeyboardHands::nudge(CursorMove move) {
  press(std::array{rightKey, leftKey, upKey, downKey}[indexOf(move)].first);
}

void KeyboardHands::steer(Vec direction) {
  // All four keys are sent, so a change of direction also releases the old one.
  then({rt::KeyEvent{rightKey.first, direction.x > 0}, rt::KeyEvent{leftKey.first, direction.x < 0},
        rt::KeyEvent{downKey.first, direction.y > 0}, rt::KeyEvent{upKey.first, direction.y < 0}});
}

// The pad

void PadHands::press(PadButton button) {
  for (const bool down : {true, false}) then({rt::PadEvent{padSlot, button, down}});
}

void PadHands::takeUp() {
  if (!game.input.pad(padSlot).connected) then({rt::PadNotice{padSlot, true, "Gamepad"}});
  press(PadButton::rightStick);
}

void PadHands::answer(Choice choice) {
  press(std::array{sqButton, trButton, game.state.crButton}[slotOf(choice)]);
}

void PadHands::type(rt::Key key) {
  if (key == backKey) return press(sqButton);
  if (key == cancelKey) return press(game.state.crButton);
  // The highlight must be in the world by now. It moves one key per call until it lies on the
  // wanted one.
  const KeyCap& under = game.world.find<objTermKeyHilight>()->key();
  under.code == key ? confirm() : nudge(firstMove(under, *keyCapOf(key), game.state.termType));
}

void PadHands::scan() { then({rt::PadEvent{padSlot, scanButton, true}}); }

void PadHands::nudge(CursorMove move) {
  press(std::array{PadButton::right, PadButton::left, PadButton::up, PadButton::down}[indexOf(move)]);
}

void PadHands::steer(Vec direction) {
  then({rt::StickMoved{padSlot, rt::PadAxis::horizontal, direction.x},
        rt::StickMoved{padSlot, rt::PadAxis::vertical, direction.y}});
}

}  // namespace playthrough
