#pragma once

#include "game/core/game.h"

namespace vq {

/// The 25 achievements, and the rules that grant them.
Achievements achievements();

}  // namespace vq
