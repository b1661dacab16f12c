/*
 * Moves missions through their states as the player comes home, and returns control on arrival in
 * a start room. `create` sets the area at once, while `handBack` shows the characters and releases
 * the holds two ticks later.
 */
#include "game/story/missions.h"

#include <algorithm>

namespace vq {
Mission missionAt(Site site, int act) {
  // Sites before `terraforming` have a column for each act, so act 1 gives 0, and acts out of
  // range go to the nearest column. Later sites have one mission, at 0.
  return {site, site < Site::terraforming ? std::clamp(act - 1, 0, missionColumns - 1) : 0};
}

void objMissionStart::create() {
  if (game.room() == "colAMission"_room) {
    comeHome();
  } else if (const MissionDef* info = game.content.missions.startingIn(game.room()); info && info->doneKey) {
    state.currentArea = areaOf(info->mission.site);
    state.whichWay = progress.done(info->doneKey) ? Way::front : Way::back;
  }
  after(2_ticks, [this] { handBack(); });
}

void objMissionStart::comeHome() {
  state.currentArea = Area::home;
  if (state.whichDay == prologueDay && state.dayTime < DayTime::evening) state.hideAI = true;
  // Must be read before the states advance, after which no mission is under way to be found.
  if (const auto flown = state.missionIn(MissionState::underWay)) state.lastMission = flown->site;
  state.advanceMissions(MissionState::underWay, MissionState::broughtHome);
}

void objMissionStart::handBack() {
  const bool aiStaysAway =
      state.whichDay == prologueDay || (state.whichDay == lastDay && state.dayTime > DayTime::mission);
  if (!aiStaysAway)
    state.hideAI = false;
  else if (game.room() == "colAMission"_room &&
           (state.whichDay == lastDay || state.dayTime == DayTime::mission))
    state.hideAI = true;
  state.titleScreen = state.hidePlayer = false;
  state.holds.handBackAll();
}

}  // namespace vq
