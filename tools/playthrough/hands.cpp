/*
 * Plays out a queued move one frame at a time, and picks the device class for a kind of input.
 */
#include "playthrough/hands.h"

#include "playthrough/button_hands.h"
#include "playthrough/pointer_hands.h"

namespace playthrough {

bool Hands::carryOn() {
  if (move_.empty()) return false;
  for (const rt::InputEvent& event : move_.front()) game.input.feed(event);
  move_.pop_front();
  return true;
}

void Hands::letGo() {
  // The queue goes too, or a press still waiting in it would arrive after the release.
  move_.clear();
  game.input.releaseAll();
}

std::unique_ptr<Hands> handsFor(InputKind input, vq::Game& game) {
  if (input == InputKind::keyboard) return std::make_unique<KeyboardHands>(game);
  if (input == InputKind::pad) return std::make_unique<PadHands>(game);
  return std::make_unique<PointerHands>(game, input == InputKind::mouse);
}

}  // namespace playthrough
