#pragma once

#include "game/core/rooms.h"

namespace vq {

/// The dates, the scenes around them, and Radove's message.
void addDateRooms(Rooms& rooms);

}  // namespace vq
