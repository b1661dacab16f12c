#pragma once

#include "game/core/rooms.h"
#include "game/dialogue/scan_item.h"
#include "game/presentation/sound/room_sound.h"

// The rooms behind the medical wing's quarantine seal.

namespace vq::colonyB {

/// One of the four records, which wait for the seal to be lifted: its pages, then how many are left.
ScanSettings record(Key key, Sprite sprite, int pages, bool oneShot);
/// One of the four red boxes: its pages, and the count's remark on all but the last to be found.
ScanSettings supplies(Key key, Sprite sprite, Find find = Find::secondItem);

/// The wing's theme, and the hush of a building that has been shut for a year.
objSoundBGM& wardSound(RoomSetup& room, double themeVolume = 1);

void addWardRooms(Rooms& rooms);

}  // namespace vq::colonyB
