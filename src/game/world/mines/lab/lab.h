#pragma once

#include "game/core/game.h"

namespace vq {

/// The lab, on one of days 11 to 13: four coloured wings round a shaft, and the heart.
void addLabRooms(Content& content);

}  // namespace vq
