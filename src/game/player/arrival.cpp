#include "game/player/arrival.h"

#include "game/control/controller.h"
#include "runtime/error.h"

namespace vq {

Destination Arrival::resolve(const Game& game) const {
  if (spot_.empty()) return {room, point_.value_or(game.here().point)};
  const rt::PlanInfo& plan = game.planOf(room);
  const auto found = plan.spots.find(spot_);
  if (found == plan.spots.end())
    throw rt::FatalError(fmt::format("the room {} has no spot '{}' to arrive at", nameOf(room), spot_));

  const Vec centre = found->second.centre();
  rt::PathGrid grid(plan.size, objCTRL::grid_cell_size);
  grid.blockWalls(plan);
  return {room, grid.blocked(centre) ? grid.nearestFree(centre).value_or(centre) : centre};
}

}  // namespace vq
