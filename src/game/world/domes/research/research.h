#pragma once

#include "game/core/game.h"

namespace vq {

/// The research dome, on one of days 6 to 9: strangler nine, and the plants that resist it.
void addResearchDomeRooms(Content& content);

}  // namespace vq
