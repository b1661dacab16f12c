#pragma once

#include "game/core/rooms.h"

namespace vq {

/// Colony A, where every day begins and ends.
///
///                   core       cabin
///                    |           |
///        hangar --- hub --- quarters hall --- mess hall
///                    |
///     chamber --- command hall
///                    |
///                shuttle bay
void addHomeRooms(Rooms& rooms);

}  // namespace vq
