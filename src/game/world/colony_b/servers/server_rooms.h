#pragma once

#include "game/core/rooms.h"

namespace vq::colonyB {

/// The three rooms with servers in them, and the scene at the cold cabinet.
void addServerRooms(Rooms& rooms);

}  // namespace vq::colonyB
