#pragma once

#include "game/core/room_setup.h"
#include "game/core/rooms.h"

namespace vq::research {

/// The dome's log, in the lobby. What it shows depends on the data card from the north lab.
void dayLog(RoomSetup& room, Where where);

void addLabRooms(Rooms& rooms);

}  // namespace vq::research
