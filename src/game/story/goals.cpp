/*
 * Runs the goal functions of the missions under way and hands out the triggers they earn. One
 * `GoalCheck` serves a whole pass, with `mission` pointed at each definition before its goals run.
 */
#include "game/story/goals.h"

#include "game/dialogue/trigger.h"
#include "game/text/language.h"

namespace vq {

bool GoalCheck::give(NamedTrigger trigger, Key key) {
  // Goals ask again each frame, so a trigger already waiting or a key already touched must not
  // spawn another.
  if (progress.touched(key) || triggerExists(game, trigger)) return false;
  spawnTrigger(game, trigger);
  return true;
}

bool GoalCheck::countParts(TextName plural, TextName singular) {
  const int left = state.missionItems[mission->mission];
  // A count outside 0 to `parts` leaves the texts alone and never reads as finished. With 3 parts,
  // 2 left takes the plural, 1 the singular, and 0 updates `countMe` alone and returns true.
  if (left < 0 || left > mission->parts) return false;
  state.countMe = game.texts[numberWord(left)];
  if (left > 0) state.areaCounter = game.texts[left == 1 ? singular : plural];
  return left == 0;
}

void checkGoals(Game& game) {
  if (!game.player) return;
  GoalCheck check(game);
  for (const MissionDef& mission : game.content.missions.all()) {
    if (!mission.goals || !game.state.underWay(mission.mission)) continue;
    // Must precede the call: `countParts` reads through this pointer.
    check.mission = &mission;
    mission.goals(check);
  }
  // The home base's one goal: the ship, once its last part is fitted.
  if (check.in("colAShip"_room) && !check.reading() && game.progress.touched("cla_ship03"_key))
    check.give(objTrigColAtr26, "cla_tr26"_key);
}

void checkGoalsAtRoomStart(Game& game) {
  for (const MissionDef& mission : game.content.missions.all())
    if (mission.goalsAtRoomStart && game.state.underWay(mission.mission)) mission.goalsAtRoomStart(game);
}

void checkGoalsAtRoomEnd(Game& game) {
  for (const MissionDef& mission : game.content.missions.all())
    if (mission.goalsAtRoomEnd && game.state.underWay(mission.mission)) mission.goalsAtRoomEnd(game);
}

}  // namespace vq
