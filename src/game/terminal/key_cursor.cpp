/*
 * Moves a blinking mark over the on-screen keys by pad or mouse, and remembers a verdict to colour
 * it with. A working step reads the devices first, then advances the blink. Moves and verdicts
 * both end in light, which restarts the blink at full brightness. The mark points into the
 * layout's key table, so a key is known by its address.
 */
#include "game/terminal/key_cursor.h"

#include <utility>

#include "game/core/opacity.h"
#include "game/player/input.h"

namespace vq {
namespace {

struct Direction {
  CursorMove move;
  rt::PadButton button;
  rt::PadAxis axis;
  double sign;
};

constexpr Direction directions[] = {{CursorMove::right, rt::PadButton::right, rt::PadAxis::horizontal, 1},
                                    {CursorMove::left, rt::PadButton::left, rt::PadAxis::horizontal, -1},
                                    {CursorMove::up, rt::PadButton::up, rt::PadAxis::vertical, -1},
                                    {CursorMove::down, rt::PadButton::down, rt::PadAxis::vertical, 1}};

}  // namespace

// Starts on Q for a name, because that keyboard refuses digits, and on 1 otherwise.
objTermKeyHilight::objTermKeyHilight(Game& owner)
    : TerminalPiece(owner),
      key_(keyCapOf(rt::keyOf(state.termType == TerminalKind::name ? 'Q' : '1'))),
      lastPointer_(game.input.pointer().position) {
  alpha = 0;
}

void objTermKeyHilight::moveTo(const KeyCap& key) {
  if (&key == key_ || &key == &exitKeyCap()) return;
  key_ = &key;
  light();
}

void objTermKeyHilight::show(Verdict verdict) {
  verdict_ = verdict;
  verdictShown_.arm(15_ticks);
  light();
}

/// Whatever has just happened must not fall into the dark part of a blink.
void objTermKeyHilight::light() {
  alpha = 1;
  blink_.arm(15_ticks);
}

void objTermKeyHilight::work() {
  if (padAllowed(state)) followPad();
  if (game.build.desktop()) followMouse();
  alpha = fadedIn(alpha);
  // At full brightness a pause of 15 ticks is armed; when it ends, alpha drops to 0 and fadedIn
  // raises it again.
  if (rt::equal(alpha, 1) && !blink_.running()) blink_.arm(15_ticks);
}

void objTermKeyHilight::followPad() {
  const rt::Pad& pad = game.pad();
  for (const auto& [move, button, axis, sign] : directions) {
    const bool pushed = pad.axis(axis) * sign > 0.5;
    // The push is stored before it is tested, so a stick held past 0.5 moves the mark once.
    const bool wasPushed = std::exchange(stickPushed_[indexOf(move)], pushed);
    if (pad[button].pressed || (pushed && !wasPushed)) moveTo(neighbourOf(*key_, move, state.termType));
  }
}

void objTermKeyHilight::followMouse() {
  const Vec pointer = game.input.pointer().position;
  // A resting mouse must not pull the mark back from where the pad put it.
  if (std::exchange(lastPointer_, pointer) == pointer) return;
  if (const KeyCap* under = keyCapAt(pointer, false)) moveTo(*under);
}

}  // namespace vq
