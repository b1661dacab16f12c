#pragma once

#include "game/core/game.h"

namespace vq {

/// The mission of a site in an act.
Mission missionAt(Site site, int act);

constexpr Area areaOf(Site site) { return static_cast<Area>(static_cast<int>(site) + 1); }

/// Stands in the home shuttle bay and in every start room: says which area this is, counts a mission as
/// brought home, and hands control to the player.
class objMissionStart : public Object {
 public:
  using Object::Object;

  void create() override;

 private:
  void comeHome();
  void handBack();
};

/// Counts the mission that was brought home as synced, however its room is left.
class objMissionComplete : public Object {
 public:
  using Object::Object;

  void roomEnd() override { state.advanceMissions(MissionState::broughtHome, MissionState::synced); }
};

}  // namespace vq
