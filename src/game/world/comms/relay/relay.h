#pragma once

#include "game/core/game.h"

namespace vq {

/// The comms relay, where the first day is spent. Nothing is locked but the bridge, which has fallen.
///
///     5  lantern --- systems administration
///     4  conduits          cable, amplifier
///     3  receiver          tuner
///     2  terminals         laptop
///     1  racks             signal processor
///        landing ground
void addRelayRooms(Content& content);

}  // namespace vq
