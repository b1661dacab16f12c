#pragma once

#include "game/core/game.h"

namespace vq {

/// Gives all game state its start value and sets up the display. It leaves the options, the progress
/// maps and the passcodes alone.
void globalvars_reset(Game& game);

/// Everything that a new story starts from: the game state with the mission table, the passcodes,
/// the progress maps and the texts.
void resetStory(Game& game);

/// `setup`, `logoTitle`, `quitGame` and `quitToDesktop`.
void addBootRooms(Rooms& rooms);

}  // namespace vq
