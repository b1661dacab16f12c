/*
 * Changes the debug flags in the shared state that the rest of the game reads.
 */
#pragma once

#include "game/core/game.h"

namespace vq {

// The values of `testMode`.
inline constexpr int overlayForbidden = -1;
inline constexpr int overlayAllowed = 0;

inline void SetDebugModes(Game& game, bool on) {
  State& state = game.state;
  state.debugMode = on;
  // Off also forbids the overlay, so the debug key in objDebug::step cannot raise debugMode again
  // until testMode allows it.
  state.testMode = on ? overlayAllowed : overlayForbidden;
  game.log("SetDebugModes() is {}; global.debugMode={:d}; global.testMode={}", on, state.debugMode,
           state.testMode);
}

inline void ToggleDebugVisuals(Game& game) { game.state.debugShowControlObjects ^= true; }
inline void ToggleForcedRun(Game& game) { game.state.debugAlwaysRun ^= true; }
inline void ToggleForceMobileUI(Game& game) { game.state.forceMobileUI ^= true; }

}  // namespace vq
