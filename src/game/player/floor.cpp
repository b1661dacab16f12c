#include "game/player/floor.h"

#include <algorithm>
#include <cmath>

#include "game/control/controller.h"
#include "game/core/scenery.h"

namespace vq {
namespace {

constexpr int startSearchCells = 4;
constexpr int targetSearchCells = 24;
/// How much further than the nearest open floor the floor straight below a tap may lie, and still be the
/// floor in front of what was tapped.
constexpr double asideShare = 1.5;

bool withinCells(const rt::PathGrid& grid, Vec a, Vec b, int cells) {
  const auto apart = [&](double from, double to) {
    return std::abs(std::floor(from / grid.cellSize()) - std::floor(to / grid.cellSize()));
  };
  return apart(a.x, b.x) <= cells && apart(a.y, b.y) <= cells;
}

Vec clampedTo(const rt::PathGrid& grid, Vec point) {
  return {std::clamp(point.x, 0.0, grid.columns() * grid.cellSize() - 1.0),
          std::clamp(point.y, 0.0, grid.rows() * grid.cellSize() - 1.0)};
}

/// The first open cell straight below a point, if one is near.
std::optional<Vec> inFront(const rt::PathGrid& grid, Vec pressed) {
  const double cell = grid.cellSize();
  for (int down = 1; down <= targetSearchCells; ++down)
    if (const Vec below{pressed.x, (std::floor(pressed.y / cell) + down + 0.5) * cell}; !grid.blocked(below))
      return below;
  return std::nullopt;
}

}  // namespace

double Perspective::at(double y) const {
  if (!nearY || !farY || !rt::less(*farY, y) || !rt::less(y, *nearY)) return 1;
  return std::min((y - *farY) / (*nearY - *farY) + farScale, 1.0);
}

Perspective perspectiveOf(Game& game, double farScale) {
  Perspective lines{.farScale = farScale};
  const auto* nearLine = game.world.find<objPersLine0>();
  const auto* farLine = game.world.find<objPersLine1>();
  if (nearLine && farLine) {
    lines.nearY = nearLine->position.y;
    lines.farY = farLine->position.y;
  }
  return lines;
}

Perspective playerPerspective(Game& game) {
  return perspectiveOf(game, game.world.exists<objScaleX>() ? smallFarScale : usualFarScale);
}

double perspectiveScale(Game& game, double y, double farScale) { return perspectiveOf(game, farScale).at(y); }

Ground::Ground(Game& game) : plan_(&game.world.plan()) {
  for (const objBlock* block : game.world.all<objBlock>()) blocks_.push_back(block->bounds());
}

Ground Ground::withScenery(Game& game) {
  Ground ground(game);
  for (const objNonSol* piece : game.world.all<objNonSol>()) ground.blocks_.push_back(piece->bounds());
  return ground;
}

bool Ground::blocked(Vec point) const {
  return plan_->blocked(point) ||
         std::ranges::any_of(blocks_, [&](Rect block) { return block.contains(point); });
}

double Ground::reach(Vec from, Vec to) const {
  const Vec way = to - from;
  const double length = std::hypot(way.x, way.y);
  double reached = 0;
  for (double along = fineStep; along <= length && !blocked(from + way * (along / length)); along += fineStep)
    reached = along;
  return reached;
}

Vec Ground::step(Vec feet, Vec stride) const {
  const Vec start = feet;
  for (const Vec along : {Vec{stride.x, 0}, Vec{0, stride.y}})
    if (!blocked(feet + along)) feet += along;
  if (feet != start) return feet;
  if (stride.x != 0 && stride.y != 0) return intoCorner(start, stride);
  if (const std::optional<Vec> on = aslant(start, stride, {1, -1}, false)) return *on;
  // A way on that the feet half cover, as at the mouth of a stair beside its rail: they step along the
  // wall into it, as the figure already stands in front of it.
  const Vec aside{stride.y, stride.x};
  for (const double reach : {4.0, 5.0})
    for (const Vec side : {aside, aside * -1})
      if (!blocked(start + stride + side * reach) && !blocked(start + side)) return start + side;
  return start;
}

std::optional<Vec> Ground::aslant(Vec start, Vec stride, std::initializer_list<double> sides,
                                  bool roundCorner) const {
  // Straight into a slanted wall, or just off a block's corner: the feet go on aslant at the same speed,
  // the way that the wall leads, as the picture has them. A slant drawn in pixels is a run of small
  // steps, so the way on may lie up to three strides aside. A wall square across the way stops them.
  const Vec aside{stride.y, stride.x};
  const auto open = [&](Vec move) {
    return !blocked(start + move) &&
           (!roundCorner || !blocked(start + Vec{move.x, 0}) || !blocked(start + Vec{0, move.y}));
  };
  for (const double strides : {1.0, 2.0, 3.0})
    for (const double sign : sides) {
      const Vec side = aside * (sign * strides);
      if (blocked(start + stride + side)) continue;
      // Along a curve the straight line may graze it: then half the way. Held aslant, a slower stride may
      // fall short of the next pixel along a ragged edge: then half as far again.
      const Vec glance = (stride + side) * (1 / std::hypot(1.0, strides));
      for (const Vec move : {glance, glance * 0.5})
        if (open(move)) return start + move;
      if (roundCorner && open(glance * 1.5)) return start + glance * 1.5;
    }
  return std::nullopt;
}

Vec Ground::intoCorner(Vec start, Vec stride) const {
  // Held aslant into a corner where neither axis is free. The side of a thing that stands on the floor is
  // drawn upright, but the edge of the floor at its foot leans, as the room is seen from above: the feet
  // go on as the up or down key alone takes them, along that edge towards the back or the front, on the
  // side held if they can. Across, they go on only to the side held, so that a corner stops them and they
  // never turn back and forth in it. Between two walls that meet only at a corner there is no way through.
  const Vec upright{0, std::copysign(std::max(std::abs(stride.x), std::abs(stride.y)), stride.y)};
  const Vec across{stride.x, 0};
  const double heldSide = stride.x * stride.y > 0 ? 1 : -1;
  if (const std::optional<Vec> on = aslant(start, upright, {heldSide}, true)) return *on;
  // Back along x only up an edge as steep as the foot of an upright side, a pixel aside for a pixel on at
  // most, and only where the wall stays beside them, or the next stride would take them back: a slope
  // that lies flatter, or leans the other way, stops them.
  const auto steep = [&] {
    constexpr int rows = 3, far = 12;
    const Vec on{0, std::copysign(1.0, stride.y)}, back{-std::copysign(1.0, stride.x), 0};
    for (int row = 1; row <= rows; ++row) {
      int aside = 0;
      while (aside <= far && blocked(start + on * row + back * aside)) ++aside;
      // A wall across the way, as at the back of the corner, ends the edge.
      if (aside > far) return true;
      if (aside > row + 2) return false;
    }
    return true;
  };
  if (const std::optional<Vec> on = aslant(start, upright, {-heldSide}, true);
      on && blocked(*on + Vec{stride.x, 0}) && steep())
    return *on;
  if (const std::optional<Vec> on = aslant(start, across, {heldSide}, true)) return *on;
  return start;
}

bool blockedAt(Game& game, Vec point) { return Ground(game).blocked(point); }

void buildPathGrid(Game& game) {
  rt::PathGrid& grid = game.pathGrid.emplace(game.world.plan().size, objCTRL::grid_cell_size);
  grid.blockWalls(game.world.plan());
  for (const objBlock* block : game.world.all<objBlock>()) grid.block(block->bounds());
  for (const objNonSol* piece : game.world.all<objNonSol>()) grid.block(piece->bounds());
}

void ForceMPGridRebuild(Game& game) {
  auto* controller = game.world.find<objCTRL>();
  if (!controller) return;
  game.pathGrid.reset();
  controller->buildGrid.arm(2_frames);
}

std::optional<TapWalk> PathFindBestTapTarget(const rt::PathGrid& grid, const Ground& feet,
                                             const Ground& aimed, Vec start, Vec pressed) {
  std::optional<Vec> leadIn;
  Vec from = start;
  if (grid.blocked(start)) {
    const std::optional<Vec> free = grid.nearestFree(start);
    if (!free) return std::nullopt;
    if (withinCells(grid, *free, clampedTo(grid, start), startSearchCells)) {
      start = from = *free;
    } else {
      // Standing on floor inside what the grid goes round: walk out first, where nothing stops the feet.
      const Vec out = *free - start;
      if (feet.blocked(start) || feet.reach(start, *free) + Ground::fineStep < std::hypot(out.x, out.y))
        return std::nullopt;
      leadIn = from = *free;
    }
  }
  std::optional<std::vector<Vec>> points = grid.findPath(from, pressed);
  if (!points) {
    const std::optional<Vec> nearest = grid.nearestReachable(from, pressed);
    if (nearest && withinCells(grid, *nearest, clampedTo(grid, pressed), targetSearchCells))
      points = grid.findPath(from, *nearest);
    // A tap on the face of a counter or a wall asks for the floor in front of it, not for a walk round to
    // the floor behind it, which lies nearer on the screen. Nor, on a door drawn upright above the floor's
    // edge, for a walk aside to a corner of the floor that is only a little nearer.
    const std::optional<Vec> front = inFront(grid, pressed);
    const auto apart = [&](Vec point) { return std::hypot(point.x - pressed.x, point.y - pressed.y); };
    const bool behind = nearest && rt::less(nearest->y, pressed.y - grid.cellSize());
    const bool aside = nearest && front && apart(*front) <= asideShare * apart(*nearest);
    if (points && aimed.blocked(pressed) && (behind || aside) && front)
      if (std::optional<std::vector<Vec>> ahead = grid.findPath(from, *front)) points = std::move(ahead);
  }
  if (!points) return std::nullopt;
  // A cell that holds any wall is shut, so the nearest open one may stop a few pixels short of a floor's
  // edge, or of a door that stands at it: go on in a straight line as far as the floor goes.
  const Vec last = points->back();
  const Vec way = pressed - last;
  const double reached = aimed.reach(last, pressed);
  if (reached > 0) points->push_back(last + way * (reached / std::hypot(way.x, way.y)));
  if (leadIn) points->insert(points->begin(), *leadIn);
  return TapWalk{start, std::move(*points)};
}

bool endAtFirstTouch(TapWalk& way, Rect feet, Rect zone) {
  const auto meets = [&](Vec at) { return feet.moved(at).overlaps(zone); };
  if (meets(way.start)) return false;
  Vec from = way.start;
  for (std::size_t index = 0; index < way.points.size(); ++index) {
    const Vec leg = way.points[index] - from;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(leg.x, leg.y) / Ground::fineStep)));
    for (int step = 1; step <= steps; ++step) {
      const Vec at = from + leg * (1.0 * step / steps);
      if (!meets(at)) continue;
      way.points.resize(index);
      way.points.push_back(at);
      return true;
    }
    from = way.points[index];
  }
  return true;
}

}  // namespace vq
