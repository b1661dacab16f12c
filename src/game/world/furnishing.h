#pragma once

#include "game/core/room_setup.h"
#include "game/dialogue/scan_item.h"
#include "game/presentation/glows.h"

// What any place is furnished with.

namespace vq {

/// The settings of one of the things that a mission counts. Once found it is taken, and `taken` shows what
/// it leaves behind; unset, the picture stays as it was.
ScanSettings part(Key key, Sprite sprite, Sprite taken = {});

/// Catches the eye until `key` is recorded, at the spot that is named like the thing's with "-glint" added.
void glint(RoomSetup& room, Where thing, Key key);

/// A thing that glints for as long as it can be scanned.
objScanItem& glinting(RoomSetup& room, Where where, const ScanSettings& settings);

/// A thing to scan whose picture runs.
objScanItem& thing(RoomSetup& room, Where where, Key key, Sprite sprite, Find find = Find::ordinary);
/// The same, glinting for as long as it can be scanned.
objScanItem& glintingThing(RoomSetup& room, Where where, Key key, Sprite sprite, Find find = Find::ordinary);
/// Something written, both of whose pages can be read again.
objScanItem& note(RoomSetup& room, Where where, Key key, Sprite sprite);

}  // namespace vq
