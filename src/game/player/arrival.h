#pragma once

#include <optional>
#include <string_view>

#include "game/core/game.h"

namespace vq {

/// Where a way leads: `{Room::commsA1F, "stairs"}`, `{Room::commsA1F, {152, 144}}`, or for a scene
/// just `Room::cutCav3energySource`, which leaves the player's point as it is.
class Arrival {
 public:
  Arrival(Room to) : room(to) {}
  Arrival(Room to, const char* spot) : room(to), spot_(spot) {}
  Arrival(Room to, Vec point) : room(to), point_(point) {}
  Arrival(Destination destination) : Arrival(destination.room, destination.point) {}

  Room room;

  /// A spot gives its centre, or the floor nearest to that, so a door's own zone will do. Throws
  /// FatalError when the room's picture has no such spot.
  Destination resolve(const Game& game) const;

 private:
  std::string_view spot_;
  std::optional<Vec> point_;
};

}  // namespace vq
