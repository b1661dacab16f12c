#pragma once

#include <span>

#include "game/core/game.h"

namespace vq {

/// What never changes about a mission. Its progress is in `MissionProgress`.
struct MissionInfo {
  Mission mission;
  Destination start;  ///< Where the shuttle lands, and where a save from before the first door resumes.
  Room missionCP2;    ///< Where a save from the middle resumes.
  int missionAudio;   ///< Its sound group.
  Key doneKey;        ///< Unset for the rift, which ends by itself.
  Room date;          ///< The first room of that evening's date.
};

std::span<const MissionInfo> allMissions();
/// Throws FatalError for a cell of the table that holds no mission.
const MissionInfo& infoOf(Mission mission);
/// Null when no mission starts there.
const MissionInfo* missionStartingIn(Room room);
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
