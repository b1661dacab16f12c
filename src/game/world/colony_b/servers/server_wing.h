#pragma once

#include "game/core/game.h"

namespace vq {

/// The first mission in Colony B: four thruster parts, behind two circuits and a bolted door.
///
///                         store 2      store 1 (2)
///                            |            |
///     yard -- entrance -(1)- central ---- east -(spanner)- main servers
///              |    |                     |
///              |   (2) south             east waste: connector 2
///              |
///        west waste -- beta: connector 1
///              |
///             (1) gamma
void addServerWingRooms(Content& content);

}  // namespace vq
