#pragma once

#include <vector>

#include "game/dialogue/trigger.h"

namespace vq {

using Talks = std::vector<TriggerSettings>;

// The AI's schedule at the home base, room by room.
Talks playerRoomTalks(const State& state);
Talks missionRoomTalks(Game& game);
Talks hallFTalks();
Talks messHallTalks(const State& state);
/// The last talk of the last morning, at its full length and without the tremors.
TriggerSettings calmLastTalk();

}  // namespace vq
