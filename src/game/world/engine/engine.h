#pragma once

#include "game/core/game.h"

namespace vq {

/// The terraforming engine, on day 10: two switches, and the corridor that checks them.
void addEngineRooms(Content& content);

}  // namespace vq
