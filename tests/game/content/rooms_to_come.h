#pragma once

#include "game/core/game.h"

namespace vq::test {

/// Whether the room has a name but is not built yet. Exits may lead there.
bool stillToCome(Room room);

/// Whether the name, though it stands in the list of rooms, belongs to no room: nothing is built for it, and
/// it keeps its place for the rooms that follow it in saves.
bool namesNoRoom(Room room);

/// The game's content, with an empty room in place of each of those.
const Content& contentWithStandIns();

}  // namespace vq::test
