#pragma once

#include "game/core/rooms.h"

namespace vq {

/// `saveWarn` and `saveCheck` on the way to the title, and `saveReset` for starting over.
void addSaveRooms(Rooms& rooms);

}  // namespace vq
