#pragma once

#include "game/core/game.h"

namespace vq {

/// The rift, on the last day: where the shuttle lands before either ending.
void addRiftRooms(Content& content);

}  // namespace vq
