/*
 * Draws small floor plans as text, turns them into grids and checks the paths and the nearest
 * places found on them.
 */
#include "runtime/path_grid.h"

#include <gmock/gmock.h>

namespace rt {
namespace {

using testing::ElementsAre;
using testing::Optional;

/// Cells of 10 pixels; in a `#`, one pixel is wall.
PathGrid gridOf(const std::vector<std::string>& rows) {
  PlanInfo plan{.size = {10 * static_cast<int>(rows[0].size()), 10 * static_cast<int>(rows.size())}};
  for (int y = 0; y < plan.size.height; ++y)
    for (int x = 0; x < plan.size.width; ++x)
      plan.floor.push_back(rows[y / 10][x / 10] != '#' || x % 10 != 9 || y % 10 != 9);
  PathGrid grid(plan.size, 10);
  grid.blockWalls(plan);
  return grid;
}

TEST(PathGrid, GoesDiagonallyButCutsNoCorner) {
  // Points on the way are cell centres, without the start; the last is the exact target.
  EXPECT_THAT(gridOf({"...", "...", "..."}).findPath({1, 1}, {28, 22}),
              Optional(ElementsAre(Vec{15, 15}, Vec{28, 22})));
  // A diagonal past the wall would clip its corner, so the path goes round in straight steps.
  EXPECT_THAT(gridOf({".#.", "..."}).findPath({5, 5}, {25, 5}),
              Optional(ElementsAre(Vec{5, 15}, Vec{15, 15}, Vec{25, 15}, Vec{25, 5})));
  EXPECT_FALSE(gridOf({".#", "#."}).findPath({5, 5}, {15, 15}));
}

TEST(PathGrid, FindsTheNearestPlaceToOneThatCannotBeReached) {
  const PathGrid grid = gridOf({"..#."});
  for (const Vec to : {Vec{25, 5}, {35, 5}, {-1, 5}, {5, 10}}) EXPECT_FALSE(grid.findPath({5, 5}, to));
  // The third cell is blocked: 15 is the nearest centre on this side, while 35 is nearer but
  // walled off.
  EXPECT_EQ(grid.nearestReachable({5, 5}, {29, 5}), (Vec{15, 5}));
  EXPECT_EQ(grid.nearestFree({29, 5}), (Vec{35, 5}));
  EXPECT_FALSE(grid.nearestReachable({-50, 5}, {5, 5}));
}

TEST(PathGrid, AnAreaBlocksOnlyTheCellsThatItOverlaps) {
  PathGrid grid = gridOf({"..."});
  grid.block({-30, -30, 50, 90});
  // The area ends at x = -30 + 50 = 20, which is no longer part of it.
  EXPECT_TRUE(grid.blocked({19, 5}));
  EXPECT_FALSE(grid.blocked({20, 5}));
}

}  // namespace
}  // namespace rt
