#pragma once

#include "game/core/game.h"

namespace vq {

/// Colony B's housing, on day 14: the Question, the Vornals and the List.
void addHousingRooms(Content& content);

}  // namespace vq
