#pragma once

#include <string>

#include "game/core/game.h"

namespace vq {

/// Every room of the game, and the texts from the baked asset folder.
Content loadContent(const std::string& assetFolder);

}  // namespace vq
