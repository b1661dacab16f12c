#pragma once

#include <string>

#include "game/core/room_setup.h"

namespace vq {

enum class Crop { radish, potato, sweetPotato, kale, spinach, soy, chickpea, sunflower, leek };

/// Plants one of the nine at the spot of its name. It cannot be scanned until the research notes have
/// been read; from then on Tally marks it, at the spot of that name with "-mark" added.
void crop(RoomSetup& room, const std::string& spot, Crop kind);

}  // namespace vq
