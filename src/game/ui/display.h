#pragma once

#include "game/core/game.h"

namespace vq {

// Both ask the desktop store's client, if it is up. A build for the handheld needs no client to know.
bool CheckIfSteamDeck(const Game& game);
bool CheckIfSteamBigPictureMode(const Game& game);

/// Whether a scene is running, going by its director or by the room's name.
bool CheckForCutscene(Game& game);

/// Sizes the view, and with it the world picture, for the room that has just started. Only the
/// handheld's 16:10 screen ever gets a taller one.
void UpdateCameraForDisplay(Game& game);

/// The size that the game picture has on the interface canvas. Adds the bars that frame it.
Vec frameGamePicture(Game& game);

}  // namespace vq
