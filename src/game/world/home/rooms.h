#pragma once

#include "game/core/room_setup.h"

// Each function fills one place. Where a place has a room for each act, `room.id()` tells them apart.

namespace vq::home {

void hub(RoomSetup& room);
void quartersHall(RoomSetup& room);
void commandHall(RoomSetup& room);
void cabin(RoomSetup& room);
void messHall(RoomSetup& room);
void controlRoom(RoomSetup& room);
void core(RoomSetup& room);
void shuttleBay(RoomSetup& room);
void holoChamber(RoomSetup& room);
void hangar(RoomSetup& room);
void shipTalk(RoomSetup& room);

}  // namespace vq::home
