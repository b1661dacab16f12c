/*
 * Finds the largest connected stretch of free cells in a path grid. The constructor floods one
 * stretch after another and keeps the biggest, and the two queries search the middles of its
 * cells.
 */
#include "footing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vq::test {
namespace {

using rt::Vec;

double lengthOf(Vec way) { return std::hypot(way.x, way.y); }

/// Blocks the stretch that holds `start`, and returns its cells.
std::vector<Vec> takeStretch(rt::PathGrid& grid, Vec start) {
  std::vector<Vec> cells;
  const auto take = [&](Vec cell) {
    if (grid.blocked(cell)) return;
    grid.block({cell.x, cell.y, 1, 1});
    cells.push_back(cell);
  };
  take(start);
  // The list grows while it is walked and so serves as the flood's queue.
  for (std::size_t next = 0; next < cells.size(); ++next)
    for (const Vec step : {Vec{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) take(cells[next] + step * grid.cellSize());
  return cells;
}

}  // namespace

Footing::Footing(const rt::PathGrid& grid) {
  // Flooding blocks cells, hence the copy. A cell already taken yields an empty stretch, which
  // never replaces the best.
  rt::PathGrid left = grid;
  for (int row = 0; row < grid.rows(); ++row)
    for (int column = 0; column < grid.columns(); ++column)
      if (auto stretch = takeStretch(left, Vec{column + 0.5, row + 0.5} * grid.cellSize());
          stretch.size() > places_.size())
        places_ = std::move(stretch);
}

double Footing::distanceTo(Vec point) const {
  // Stays infinite when there are no places.
  double least = std::numeric_limits<double>::infinity();
  for (const Vec place : places_) least = std::min(least, lengthOf(place - point));
  return least;
}

std::optional<Vec> Footing::placeToTouch(rt::Rect zone, rt::Rect mask) const {
  std::optional<Vec> best;
  for (const Vec place : places_)
    if (mask.moved(place).overlaps(zone) &&
        (!best || lengthOf(place - zone.centre()) < lengthOf(*best - zone.centre())))
      best = place;
  return best;
}

}  // namespace vq::test
