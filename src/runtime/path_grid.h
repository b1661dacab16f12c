#pragma once

#include <optional>
#include <vector>

#include "runtime/catalog.h"
#include "runtime/geometry.h"

namespace rt {

/// Square cells over a room, free or blocked. A step may be diagonal but never cuts a blocked corner.
class PathGrid {
 public:
  PathGrid(Size room, int cellSize);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  int cellSize() const { return cellSize_; }

  /// Blocks every cell that the area overlaps.
  void block(Rect area);
  /// Blocks every cell that holds a pixel on which feet may not stand.
  void blockWalls(const PlanInfo& plan);
  /// Everything outside the grid is blocked.
  bool blocked(Vec point) const { return !free(cellAt(point)); }

  /// The centres of the cells between `from` and `to`, then `to` itself. Unset when there is no way.
  std::optional<std::vector<Vec>> findPath(Vec from, Vec to) const;
  /// Of the cells that can be reached from `from`, the centre of the one nearest to `to`.
  std::optional<Vec> nearestReachable(Vec from, Vec to) const;
  /// The centre of the free cell nearest to a point.
  std::optional<Vec> nearestFree(Vec to) const;

 private:
  struct Cell {
    int column;
    int row;
  };

  /// How a search from one cell reached the others.
  struct Flood {
    std::vector<int> cost;
    std::vector<int> cameFrom;
  };

  Cell cellAt(Vec point) const;
  bool inside(Cell cell) const;
  bool free(Cell cell) const { return inside(cell) && !blocked_[indexOf(cell)]; }
  std::size_t indexOf(Cell cell) const { return static_cast<std::size_t>(cell.row * columns_ + cell.column); }
  Vec centreOf(std::size_t index) const;
  Flood flood(Cell start) const;
  template <typename Test>
  std::optional<Vec> nearest(Vec to, Test accept) const;

  int cellSize_;
  int columns_;
  int rows_;
  std::vector<bool> blocked_;
};

}  // namespace rt
