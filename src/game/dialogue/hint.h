#pragma once

#include "game/dialogue/talk.h"

namespace vq {

bool mayAskForHint(Game& game);
/// Stops the player and has the AI say what to do next, if a hint may be asked for now.
void askForHint(Game& game);
/// Writes the hint for the mission under way, or for the checks of the storm day.
void writeHint(Talk& talk);

/// The key of this room's reminder, if a save from the middle of a mission has just been loaded.
Key loadReminder(const Game& game);

}  // namespace vq
