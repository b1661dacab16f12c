#pragma once

#include <vector>

#include "game/dialogue/trigger.h"

// What the missions' named triggers are written with.

namespace vq {

using Talks = std::vector<TriggerSettings>;

inline Talks one(TriggerSettings talk) { return {std::move(talk)}; }
inline Talks onlyIf(bool condition, TriggerSettings talk) {
  return condition ? one(std::move(talk)) : Talks{};
}
/// The talk that records an area's done key.
inline Talks missionDone(Key key, Script first = {}) {
  return one({.globSet = key, .first = std::move(first), .doneTrig = true});
}

/// Each half of a search ends by pointing at the other, unless that is done.
inline Script halfOfSearch(bool otherHalfDone) { return otherHalfDone ? pages({0}) : pages({0, 1}); }

/// Reads the page that explains the controls in the player's hands.
void explainControls(Talk& talk);

}  // namespace vq
