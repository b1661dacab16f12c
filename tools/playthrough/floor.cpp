/*
 * Floods the path grid outwards from the player, so that `cells_` ends up in order of steps and
 * `wayTo` can follow `cameFrom` back to the start.
 */
#include "playthrough/floor.h"

#include <cmath>

namespace playthrough {

using rt::Vec;

Floor::Floor(const vq::Game& game) : feet_(game.player->bounds().moved(game.player->position * -1)) {
  const rt::PathGrid& grid = *game.pathGrid;
  const double size = grid.cellSize();
  std::vector<bool> reached(vq::indexOf(grid.columns() * grid.rows()));
  const auto reach = [&](Vec centre, int steps, std::size_t from) {
    // With cells of size 8 and 10 columns, the centre {20, 12} gives 1 * 10 + 2.5, which is cut to
    // 12.
    const auto index =
        static_cast<std::size_t>(std::floor(centre.y / size) * grid.columns() + centre.x / size);
    if (reached[index]) return;
    reached[index] = true;
    cells_.push_back({centre, steps, from});
  };

  if (const std::optional<Vec> start = grid.nearestFree(game.player->position)) reach(*start, 0, 0);
  for (std::size_t next = 0; next < cells_.size(); ++next) {
    // A copy, since `reach` may reallocate the vector as it grows.
    const Cell here = cells_[next];
    for (const Vec way : {Vec{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
      const Vec to = here.centre + way * size;
      // A diagonal step also needs both cells beside it to be free, so no blocked corner is cut.
      if (!grid.blocked(to) && !grid.blocked({to.x, here.centre.y}) && !grid.blocked({here.centre.x, to.y}))
        reach(to, here.steps + 1, next);
    }
  }
}

std::vector<const Floor::Cell*> Floor::cellsTouching(rt::Rect area) const {
  std::vector<const Cell*> found;
  for (const Cell& cell : cells_)
    if (touches(cell, area)) found.push_back(&cell);
  return found;
}

std::vector<Vec> Floor::wayTo(const Cell& goal) const {
  // The goal goes in first and the start last, since `walk` takes points off the back.
  std::vector<Vec> way{goal.centre};
  for (const Cell* cell = &goal; cell->steps > 0; way.push_back(cell->centre)) cell = &cells_[cell->cameFrom];
  return way;
}

}  // namespace playthrough
