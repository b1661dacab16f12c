#pragma once

#include <array>

#include "game/core/game.h"

namespace vq {

/// The window sizes on offer. `winSize` counts them from 1.
inline constexpr std::array<rt::Size, 2> windowPresets{{{1280, 720}, {1920, 1080}}};

/// Whether the player may choose between a window and the full screen.
bool managesWindow(const Game& game);

/// Brings the options and the dialogue font into step with the real window, and has a resize saved.
void scr_winMode(Game& game);
/// Gives the window the mode and the size that the options name, where it is the player's to choose.
void restoreWindow(Game& game);
/// Changes between the window and the full screen, and has that saved.
void toggleWindowMode(Game& game);

}  // namespace vq
