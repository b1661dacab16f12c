/*
 * Removes an absent fixture at creation and keeps its drawing depth current afterwards.
 */
#include "game/dialogue/fixture.h"

namespace vq {

void Fixture::create() {
  Interactable::create();
  if (absent_) remove();
}

void Fixture::step() {
  Interactable::step();
  scr_TrackDepth(game, *this);
}

void Fixture::endStep() {
  if (keepAbove) scr_TrackDepth(game, *this);
}

}  // namespace vq
