#pragma once

#include "game/core/game.h"

namespace vq {

/// The medical wing, on one of days 6 to 9: supplies dosed for one, and the four's records.
void addMedicalWingRooms(Content& content);

}  // namespace vq
