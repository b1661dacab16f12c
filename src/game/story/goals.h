#pragma once

#include "game/core/game.h"

// What the main controller watches while a mission is under way.

namespace vq {

/// Counts the parts that are left, judges the puzzles, and gives the player each trigger whose goal is met.
void checkGoals(Game& game);
void checkGoalsAtRoomStart(Game& game);
/// Moves the plant analysis on to its next kind of plant.
void checkGoalsAtRoomEnd(Game& game);

}  // namespace vq
