#pragma once

#include "game/core/game.h"
#include "game/presentation/glows.h"

// What the main controller watches while a mission is under way.

namespace vq {

/// Counts the parts that are left, judges the puzzles, and gives the player each trigger whose goal is met.
void checkGoals(Game& game);
void checkGoalsAtRoomStart(Game& game);
/// Moves the plant analysis on to its next kind of plant.
void checkGoalsAtRoomEnd(Game& game);

/// A lamp that pulses until its key is done.
class objGoalLight : public objLightSm {
 public:
  objGoalLight(Game& owner, Key goal) : objLightSm(owner), goal_(goal) {}

  void step() override;

 private:
  Key goal_;
};

}  // namespace vq
