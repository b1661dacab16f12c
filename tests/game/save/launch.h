#pragma once

#include <utility>

#include "game/save/checkpoint.h"
#include "game/save/save_set.h"
#include "support/stage.h"

namespace vq::test {

/// A run of the game in which rooms can stand in as bare checkpoints.
class Launch : public Stage {
 public:
  explicit Launch(rt::SaveFiles files = {}, BuildTarget build = {}) : Stage(build, std::move(files)) {
    run(6_ticks);
  }

  /// Enters a room that holds nothing but the checkpoint selector.
  void arriveIn(Room room) {
    content.rooms.replace(room, [](RoomSetup& setup) { setup.add<objCTRLcheckpoint>(); });
    enter(room);
  }

  /// The same, and waits out any save.
  void visit(Room room) {
    arriveIn(room);
    run(60_ticks);
  }

  /// A day of the story, in the act that it ends in.
  void setDay(int day) {
    state().whichDay = day;
    state().whichAct = day < firstDay           ? 0
                       : day < stormDay         ? 1
                       : day <= terraformingDay ? 2
                       : day < lastDay          ? 3
                                                : 4;
  }

  /// On a day of its act, if it is not under way already.
  void setOut(Mission mission) {
    constexpr int dayOfAct[] = {2, 6, 12};
    if (state().whichAct <= mission.column) setDay(dayOfAct[mission.column]);
    state().dayTime = DayTime::mission;
    state().missions[mission] = MissionState::underWay;
  }

  void saveMorningOf(int day) {
    setDay(day);
    state().dayTime = DayTime::waking;
    state().checkSave = Checkpoint::home;
    visit("colAPlayerRoom"_room);
  }

  bool bootToTitle() { return runUntilIn("titleNew"_room) >= 0; }

  SavedGame stored() { return readSaveSet(game(), store.files); }
};

}  // namespace vq::test
