#pragma once

#include "game/core/rooms.h"

namespace vq {

/// The loading rooms, the flush rooms, the map and the day card.
void addStoryRooms(Rooms& rooms);

}  // namespace vq
