#pragma once

#include "game/core/game.h"

namespace vq {

/// The refinery, on one of days 6 to 9: how chime is refined, and where the fuel went.
void addRefineryRooms(Content& content);

}  // namespace vq
