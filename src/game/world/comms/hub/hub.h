#pragma once

#include "game/core/game.h"

namespace vq {

/// The relay hub, on one of days 11 to 13: Radove's array, still calling.
void addRelayHubRooms(Content& content);

}  // namespace vq
