#pragma once

#include <string>

#include "game/core/game.h"

namespace vq {

enum class Option { musicVolume, soundVolume, displayMode, windowPreset, forceInput, vibration };
enum class Arrow { left = -1, right = 1 };

/// What an option's row shows when the menu opens.
std::string GetOptionValue(const Game& game, Option option);
/// Changes an option by one press of an arrow, with effect at once. Returns what its row shows then.
std::string UIButtonArrowActivate(Game& game, Option option, Arrow arrow);

}  // namespace vq
