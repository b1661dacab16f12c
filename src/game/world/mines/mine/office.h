#pragma once

#include "game/core/rooms.h"

namespace vq {

/// Vozi's office, and the close shots of his terminal and his wall display.
void addMineOfficeRooms(Rooms& rooms);

}  // namespace vq
