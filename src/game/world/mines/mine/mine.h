#pragma once

#include "game/core/game.h"

namespace vq {

/// The mine, where Vozi dug for nine days. The way back up stays shut until the search is over, so all
/// that it needs lies below the sorting hall.
///
///     pithead --- lobby --- office           photo, then terminal, then wall display
///                   |                        (opened by the wall display)
///              sorting hall
///                   |
///           crushing chamber --- refuge      log; Carlotta, behind a door that takes the knife
///           aggregate chamber                log
///           blasting chamber                 log, Maya, knife
void addMineRooms(Content& content);

}  // namespace vq
