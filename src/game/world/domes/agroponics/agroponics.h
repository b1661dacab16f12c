#pragma once

#include "game/core/game.h"

namespace vq {

/// The agroponics dome. The notes in the common room make the nine crops scannable. Florent's three
/// notes (1, 2, 3) give the mixer's password, and its herbicide clears the two overgrown doors (#).
///
///     crushed chamber --- roots 2          tray hall 3     flowers
///                           |                  |              #
///     legumes ------------- hub 1 ----------------------------+
///                 #                 |                   |
///               leeks            shower            common room
///                                   |
///                            landing ground
void addAgroponicsRooms(Content& content);

}  // namespace vq
