#pragma once

#include "game/core/game.h"

namespace vq {

/// Adds the four developer switches along the foot of the screen, unless they are there. They show
/// and answer while `debugShowTestButtons` is set.
void createDebugButtons(Game& game);

}  // namespace vq
