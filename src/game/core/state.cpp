/*
 * Looks up and moves missions by their state, working on the whole table or on its rows up to a
 * given site.
 */
#include "game/core/state.h"

#include <algorithm>

namespace vq {

std::optional<Mission> MissionProgress::missionIn(MissionState wanted, Site lastSite) const {
  // The row is signed so that it can drop to -1 and end the loop.
  for (int row = static_cast<int>(lastSite); row >= 0; --row)
    for (int column = missionColumns - 1; column >= 0; --column)
      if (const Mission mission{static_cast<Site>(row), column}; missions[mission] == wanted) return mission;
  return std::nullopt;
}

void MissionProgress::advanceMissions(MissionState from, MissionState to, Site lastSite) {
  for (std::size_t row = 0; row <= indexOf(lastSite); ++row)
    std::ranges::replace(missions.rows[row], from, to);
}

}  // namespace vq
