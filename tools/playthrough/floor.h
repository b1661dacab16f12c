#pragma once

#include <vector>

#include "game/core/game.h"

namespace playthrough {

/// The part of a room that the player can walk to from where they stand.
class Floor {
 public:
  struct Cell {
    rt::Vec centre;
    int steps;
    std::size_t cameFrom;
  };

  /// The game must have a player and a path grid.
  explicit Floor(const vq::Game& game);

  /// The cells from which the player touches an area, the nearest first.
  std::vector<const Cell*> cellsTouching(rt::Rect area) const;
  bool touches(const Cell& cell, rt::Rect area) const { return feet_.moved(cell.centre).overlaps(area); }
  /// The centres on the way to a cell, from the cell itself back to the player.
  std::vector<rt::Vec> wayTo(const Cell& goal) const;

 private:
  rt::Rect feet_;  ///< Relative to the player's position.
  std::vector<Cell> cells_;
};

}  // namespace playthrough
