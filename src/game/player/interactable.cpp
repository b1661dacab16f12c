/*
 * Keeps the claim on the label strip in step with the player's reach: claim() sets the flag, and
 * step() or destroy() gives the strip back.
 */
#include "game/player/interactable.h"

#include <utility>

namespace vq {

std::string Interactable::name() const {
  return myLabel ? game.texts.at(myLabel.name, myLabel.cell) : game.texts[ownTable()];
}

void Interactable::create() {
  constexpr Rect reachOfPoint{-12, -8, 24, 16};
  if (!mask && !sprite) mask = reachOfPoint;
}

void Interactable::step() {
  if (!onMe_ || touching()) return;
  // Cleared before left() runs, so an override already finds onMe() false.
  onMe_ = false;
  labelStrip(game).release();
  left();
}

void Interactable::destroy() {
  if (onMe_) labelStrip(game).release();
}

void Interactable::claim(std::string label, Action action) {
  onMe_ = true;
  labelStrip(game).claim(std::move(label), action);
}

}  // namespace vq
