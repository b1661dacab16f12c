#pragma once

#include "game/core/rooms.h"

namespace vq {

/// The short rooms between two rooms. Each shows a door, a ladder or a ride, and then delivers the
/// player to the destination that is stored for `whichWay`.
void addPassageRooms(Rooms& rooms);

}  // namespace vq
