/*
 * Marks cells of a room as blocked and searches the free ones. A flood spreads from one cell,
 * cheapest first, and records each reached cell's cost and predecessor; the path query walks that
 * record backwards, while the search for the nearest reachable cell uses the costs as a filter.
 * Nothing is cached between queries, so cells blocked later count from the next query on.
 */
#include "runtime/path_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <utility>

namespace rt {
namespace {

constexpr int unreached = std::numeric_limits<int>::max();
constexpr int straightCost = 10;
constexpr int diagonalCost = 14;

}  // namespace

// Rounds up, so that a partly covered edge gets cells too: a width of 100 with cells of 32 gives
// 131 / 32 = 4 columns. `cellSize` must be above zero.
PathGrid::PathGrid(Size room, int cellSize)
    : cellSize_(cellSize),
      columns_((room.width + cellSize - 1) / cellSize),
      rows_((room.height + cellSize - 1) / cellSize),
      blocked_(static_cast<std::size_t>(columns_ * rows_)) {}

// Floors because truncation would pull points just outside into the grid: with cells of 32, x = -1
// must give column -1, not 0.
PathGrid::Cell PathGrid::cellAt(Vec point) const {
  return {static_cast<int>(std::floor(point.x / cellSize_)),
          static_cast<int>(std::floor(point.y / cellSize_))};
}

bool PathGrid::inside(Cell cell) const {
  return cell.column >= 0 && cell.column < columns_ && cell.row >= 0 && cell.row < rows_;
}

Vec PathGrid::centreOf(std::size_t index) const {
  const int number = static_cast<int>(index);
  return Vec{number % columns_ + 0.5, number / columns_ + 0.5} * cellSize_;
}

void PathGrid::block(Rect area) {
  if (area.empty()) return;
  const Cell first = cellAt(area.corner());
  // Keeps an area that ends exactly on a cell border from blocking the cells beyond it.
  const Cell last = cellAt({area.right() - tolerance, area.bottom() - tolerance});
  for (int row = std::max(first.row, 0); row <= std::min(last.row, rows_ - 1); ++row)
    for (int column = std::max(first.column, 0); column <= std::min(last.column, columns_ - 1); ++column)
      blocked_[indexOf({column, row})] = true;
}

void PathGrid::blockWalls(const PlanInfo& plan) {
  if (plan.floor.empty()) return;
  const auto [width, height] = plan.size;
  // One zero pixel is enough to block the cell. Pixels past the plan's edge are not looked at and
  // block nothing.
  const auto holdsWall = [&](int left, int top) {
    for (int y = top; y < top + cellSize_ && y < height; ++y)
      for (int x = left; x < left + cellSize_ && x < width; ++x)
        if (!plan.floor[static_cast<std::size_t>(y * width + x)]) return true;
    return false;
  };
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column)
      if (holdsWall(column * cellSize_, row * cellSize_)) blocked_[indexOf({column, row})] = true;
}

// Dijkstra's search. The start is not tested for being blocked, so a walker inside a blocked cell
// can still find a way out; a start outside the grid reaches nothing.
PathGrid::Flood PathGrid::flood(Cell start) const {
  Flood found{std::vector(blocked_.size(), unreached), std::vector(blocked_.size(), -1)};
  if (!inside(start)) return found;
  using Entry = std::pair<int, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  found.cost[indexOf(start)] = 0;
  open.emplace(0, static_cast<int>(indexOf(start)));
  while (!open.empty()) {
    const auto [cost, index] = open.top();
    open.pop();
    // A cell is queued again whenever a cheaper way turns up, so dearer entries left behind are
    // skipped.
    if (cost > found.cost[static_cast<std::size_t>(index)]) continue;
    const Cell here{index % columns_, index / columns_};
    for (const Cell step : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
      const Cell next{here.column + step.column, here.row + step.row};
      const bool diagonal = step.column != 0 && step.row != 0;
      if (!free(next) || (diagonal && !(free({next.column, here.row}) && free({here.column, next.row}))))
        continue;
      const int total = cost + (diagonal ? diagonalCost : straightCost);
      if (total >= found.cost[indexOf(next)]) continue;
      found.cost[indexOf(next)] = total;
      found.cameFrom[indexOf(next)] = index;
      open.emplace(total, static_cast<int>(indexOf(next)));
    }
  }
  return found;
}

std::optional<std::vector<Vec>> PathGrid::findPath(Vec from, Vec to) const {
  if (blocked(to)) return std::nullopt;
  const Flood found = flood(cellAt(from));
  const std::size_t goal = indexOf(cellAt(to));
  if (found.cost[goal] == unreached) return std::nullopt;
  std::vector<Vec> points{to};
  // Leaves out both end cells: `to` stands for the goal, and the start has cost 0. From column 0
  // to column 3 along a free row this gives the centres of columns 1 and 2, then `to`. Within a
  // single cell `cameFrom` is -1 and only `to` remains.
  for (int at = found.cameFrom[goal]; at >= 0 && found.cost[static_cast<std::size_t>(at)] > 0;
       at = found.cameFrom[static_cast<std::size_t>(at)])
    points.push_back(centreOf(static_cast<std::size_t>(at)));
  std::ranges::reverse(points);
  return points;
}

template <typename Test>
std::optional<Vec> PathGrid::nearest(Vec to, Test accept) const {
  std::optional<Vec> best;
  double least = std::numeric_limits<double>::infinity();
  for (std::size_t index = 0; index < blocked_.size(); ++index) {
    if (blocked_[index] || !accept(index)) continue;
    const Vec way = centreOf(index) - to;
    // Of equally near cells the first in row order wins. The distance is a straight line, not the
    // cost of walking.
    if (const double squared = way.x * way.x + way.y * way.y; squared < least) {
      least = squared;
      best = centreOf(index);
    }
  }
  return best;
}

std::optional<Vec> PathGrid::nearestReachable(Vec from, Vec to) const {
  const Flood found = flood(cellAt(from));
  return nearest(to, [&](std::size_t index) { return found.cost[index] != unreached; });
}

std::optional<Vec> PathGrid::nearestFree(Vec to) const {
  return nearest(to, [](std::size_t) { return true; });
}

}  // namespace rt
