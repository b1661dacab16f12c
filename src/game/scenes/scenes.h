#pragma once

#include "game/core/rooms.h"

namespace vq {

/// From the first credit card to the roll call.
void addOpeningScenes(Rooms& rooms);
/// Take-off, flight and landing.
void addFlightScenes(Rooms& rooms);
/// Waking, the talks at the core, the simulator and bed.
void addDailyScenes(Rooms& rooms);
/// Home from the rift: the broken core's talks, up to the choice of ending.
void addLastDayTalks(Rooms& rooms);

}  // namespace vq
