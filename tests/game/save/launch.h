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

  void setOut(Mission mission) {
    state().dayTime = DayTime::mission;
    state().missions[mission] = MissionState::underWay;
  }

  void saveMorningOf(int day) {
    state().whichDay = day;
    state().dayTime = DayTime::waking;
    state().checkSave = Checkpoint::home;
    visit(Room::colAPlayerRoom);
  }

  bool bootToTitle() { return runUntilIn(Room::titleNew) >= 0; }

  SavedGame stored() { return readSaveSet(game(), store.files); }
};

}  // namespace vq::test
