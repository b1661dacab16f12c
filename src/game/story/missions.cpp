#include "game/story/missions.h"

#include <algorithm>

#include "runtime/error.h"

namespace vq {
namespace {

constexpr Vec pad{232, 264};

constexpr MissionInfo table[] = {
    {{Site::comms, 0}, {Room::commsStart, {218, 264}}, Room::commsA3F, 4, com_trDone, Room::dateWin01_00},
    {{Site::comms, 1}, {Room::comms2start, pad}, Room::comms2OutC3, 5, com2_trDone, Room::dateWin02_00},
    {{Site::comms, 2}, {Room::comms3start, pad}, Room::comms3D4, 6, com3_trDone, Room::dateWin03_00},
    {{Site::mines, 0}, {Room::cavesStart, pad}, Room::cav1admin, 8, cav_trDone1, Room::dateVozi01_00},
    {{Site::mines, 1}, {Room::caves2start, pad}, Room::caves22F00, 9, cav2_trDone, Room::dateVozi02_00},
    {{Site::mines, 2}, {Room::caves3start, pad}, Room::caves3entrance, 10, cav3_trDone, Room::dateVozi03_00},
    {{Site::colonyB, 0}, {Room::colBstart, pad}, Room::colB1entrance, 2, clb_trDone1, Room::dateVovera01_00},
    {{Site::colonyB, 1}, {Room::colB2start, pad}, Room::colB2rec, 20, clb2_trDone2, Room::dateVovera02_00},
    {{Site::colonyB, 2}, {Room::colB3start, pad}, Room::colB3mess, 3, clb3_trDone, Room::dateVovera03_00},
    {{Site::domes, 0}, {Room::agroStart, pad}, Room::agroA7, 11, agr_trDone1, Room::dateRizodu01_00},
    {{Site::domes, 1}, {Room::agro2start, pad}, Room::agro2garden, 12, agr2_trDone, Room::dateRizodu02_00},
    {{Site::domes, 2}, {Room::agro3start, pad}, Room::agro3hub, 13, agr3_trDone, Room::dateRizodu03_00},
    {{Site::terraforming}, {Room::terraStart, pad}, Room::terraStart, 18, ter_trDone, Room::megadate02_00},
    {{Site::rift}, {Room::riftMain, {76, 378}}, Room::riftMain, 29, {}, Room::goodbye_00},
};

}  // namespace

std::span<const MissionInfo> allMissions() { return table; }

const MissionInfo& infoOf(Mission mission) {
  const auto* found = std::ranges::find(table, mission, &MissionInfo::mission);
  if (found == std::end(table))
    throw rt::FatalError(fmt::format("there is no mission [{},{}]", indexOf(mission.site), mission.column));
  return *found;
}

const MissionInfo* missionStartingIn(Room room) {
  const auto* found = std::ranges::find(table, room, [](const MissionInfo& info) { return info.start.room; });
  return found == std::end(table) ? nullptr : found;
}

Mission missionAt(Site site, int act) {
  return {site, site < Site::terraforming ? std::clamp(act - 1, 0, missionColumns - 1) : 0};
}

void objMissionStart::create() {
  if (game.room() == Room::colAMission) {
    comeHome();
  } else if (const MissionInfo* info = missionStartingIn(game.room()); info && info->doneKey) {
    state.currentArea = areaOf(info->mission.site);
    state.whichWay = progress.done(info->doneKey) ? Way::front : Way::back;
  }
  after(2_ticks, [this] { handBack(); });
}

void objMissionStart::comeHome() {
  state.currentArea = Area::home;
  if (state.whichDay == prologueDay && state.dayTime < DayTime::evening) state.hideAI = true;
  if (const auto flown = state.missionIn(MissionState::underWay)) state.lastMission = flown->site;
  state.advanceMissions(MissionState::underWay, MissionState::broughtHome);
}

void objMissionStart::handBack() {
  const bool aiStaysAway =
      state.whichDay == prologueDay || (state.whichDay == lastDay && state.dayTime > DayTime::mission);
  if (!aiStaysAway)
    state.hideAI = false;
  else if (game.room() == Room::colAMission &&
           (state.whichDay == lastDay || state.dayTime == DayTime::mission))
    state.hideAI = true;
  state.titleScreen = state.cc_control = state.hidePlayer = false;
}

}  // namespace vq
