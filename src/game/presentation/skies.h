#pragma once

#include "game/core/game.h"

namespace vq {

/// Gives the room's slotted layers their pictures, places and speeds. A slot that the room lacks is
/// passed over.
void setUpSky(Game& game);
void setSlotSpeed(Game& game, int slot, Vec speed);

}  // namespace vq
