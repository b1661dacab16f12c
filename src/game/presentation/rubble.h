#pragma once

#include <span>
#include "game/core/game.h"

namespace vq {

/// The sounds of falling stones. Deep underground they are muffled.
std::span<const Sound> rubbleSounds(bool muffled);
bool mufflesRubble(const Game& game);

/// One piece of rubble, whose frames show its fall.
class Rubble : public Object {
 public:
  void animationEnd() override { remove(); }

 protected:
  Rubble(Game& owner, Sprite picture, std::span<const Sound> sounds);
};

class objFXrubble01 : public Rubble {
 public:
  explicit objFXrubble01(Game& owner);
};

class objFXrubble02 : public Rubble {
 public:
  explicit objFXrubble02(Game& owner);
};

/// Drops a few pieces of rubble from a stretch of ceiling.
void scr_FXrubble(Game& game, double x1, double x2, double y);

}  // namespace vq
