#pragma once

#include "game/core/state.h"

// What the home base asks of the story clock.

namespace vq::home {

inline bool afterStorm(const State& state) { return state.whichAct >= stormAct; }

/// The morning on which the storm's damage is inspected.
inline bool inspecting(const State& state) { return at(state, stormDay, DayTime::waking); }

/// Whether the AI is there to say what things are. It speaks for everything that can be examined.
inline bool aiOnHand(const State& state) {
  // On that morning it slips away just as the cabin starts, which is after the room has been filled.
  return state.aiStatus == AiStatus::available && !afterDark(state) && !at(state, shipDay, DayTime::waking);
}

}  // namespace vq::home
