#pragma once

#include "game/core/game.h"

namespace vq {

/// The habitat dome, on one of days 11 to 13: six bedrooms and a table laid for seven.
void addHabitatRooms(Content& content);

}  // namespace vq
