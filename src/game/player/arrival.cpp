#include "game/player/arrival.h"

#include <cmath>

#include "game/control/controller.h"
#include "runtime/error.h"

namespace vq {
namespace {

/// How far past a zone's edge the feet may be looked for, where the floor there is shut.
constexpr int furthestOut = 16;

double distance(Vec a, Vec b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// The free floor nearest to `start`, joined to it, on which feet with this mask touch no part of the
/// zone. Unset when there is none close by.
std::optional<Vec> outside(const rt::PathGrid& grid, Rect zone, Rect feet, Vec start) {
  const Vec centre = zone.centre();
  struct Way {
    Vec first;
    Vec onward;
  };
  const Way ways[] = {
      {{start.x, zone.bottom() - feet.y + 1}, {0, 1}},
      {{start.x, zone.y - feet.bottom() - 1}, {0, -1}},
      {{zone.x - feet.right() - 1, start.y}, {-1, 0}},
      {{zone.right() - feet.x + 1, start.y}, {1, 0}},
  };
  std::optional<Vec> best;
  for (const auto& [first, onward] : ways)
    for (int step = 0; step <= furthestOut; ++step) {
      const Vec point = first + onward * step;
      if (grid.blocked(point)) continue;
      if (grid.findPath(start, point) && (!best || distance(point, centre) < distance(*best, centre)))
        best = point;
      break;
    }
  return best;
}

}  // namespace

Destination Arrival::resolve(const Game& game) const {
  if (spot_.empty()) return {room, point_.value_or(game.here().point)};
  const rt::PlanInfo& plan = game.planOf(room);
  const auto found = plan.spots.find(spot_);
  if (found == plan.spots.end())
    throw rt::FatalError(fmt::format("the room {} has no spot '{}' to arrive at", nameOf(room), spot_));

  const Rect zone = found->second;
  const Vec centre = zone.centre();
  rt::PathGrid grid(plan.size, objCTRL::grid_cell_size);
  grid.blockWalls(plan);
  const Vec start = grid.blocked(centre) ? grid.nearestFree(centre).value_or(centre) : centre;
  // The player is put down beside a door's zone, not in it, or a press would send them straight back.
  const Rect feet = game.host.catalog["sprPlayerIdleDown"_spr].mask;
  if (zone.empty() || !feet.moved(start).overlaps(zone)) return {room, start};
  return {room, outside(grid, zone, feet, start).value_or(start)};
}

}  // namespace vq
