#pragma once

#include "game/core/game.h"

namespace vq::test {

/// Whether the room has a name but is not built yet. Exits may lead there.
bool stillToCome(Room room);

/// The game's content, with an empty room in place of each of those.
const Content& contentWithStandIns();

}  // namespace vq::test
