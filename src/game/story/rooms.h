#pragma once

#include "game/core/rooms.h"

namespace vq {

/// The loading rooms, the flush rooms and the map.
void addStoryRooms(Rooms& rooms);

}  // namespace vq
