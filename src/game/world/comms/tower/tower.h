#pragma once

#include "game/core/game.h"

namespace vq {

/// The signal tower, on one of days 6 to 9. It falls when it is powered, and the way back in falls with it.
void addTowerRooms(Content& content);

}  // namespace vq
