#pragma once

#include <string_view>

#include "game/core/game.h"

// Whether words have room where they are shown, in the font that shows them.

namespace vq::test {

/// As long as a name can be.
inline constexpr std::string_view longestName = "Christabella";

bool fitsPage(const Game& game, std::string_view text);
bool fitsAnswer(const Game& game, std::string_view text);
bool fitsLabel(const Game& game, std::string_view text);

}  // namespace vq::test
