#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/room_setup.h"
#include "game/player/exit.h"

// The exits that lead to one place. Each is a line in a room's function:
//
//     openExit(room, "stairs", {Way::back, {Room::commsA2F, "stairs-down"}, "txt_com_drA2"_txt});
//     lockExit(room, "lab", {Way::left, {Room::agro202, "hall"}, "txt_agr2_dr4"_txt},
//              {.toUnlockMe = agr2_analyzer02_1, .pg1 = "txt_agr2_dr_lck"_txt});

namespace vq {

/// What every door is given.
struct Doorway {
  Way way;  ///< The direction in which the player leaves, and so faces on arrival.
  Arrival to;
  TextRef myLabel;
  std::optional<Room> doorToUse = {};  ///< The passage room. Unset takes the area's.
  bool bringMeBack = false;            ///< Stores the return point, for a scene that sends the player back.
};

/// What shuts an open exit for a whole visit. They are read once, at room start.
struct Gates {
  bool shut = false;
  std::optional<DayTime> dayTimeLock = {};  ///< Open at this time only.
  std::vector<DayTime> lockTimes = {};      ///< Shut at these times.
  std::optional<int> dayLock = {};          ///< Shut on this day.
  Key killIf = {};                          ///< The exit is not there while this is 0.
};

/// Give one of the three keys. It is read live.
struct Lock {
  Key toUnlockMe = {};   ///< An item key: open at 1.
  Key triggerLock = {};  ///< A trigger key: open at 1.
  Key reverseLock = {};  ///< An item key: open at 0.
  LockLabel lockLabel = LockLabel::locked;
  TextRef pg1 = "txt_wts_lck1"_txt;  ///< The refusal.
  bool noText = false;               ///< With `toUnlockMe`: refuses with sounds alone.
  Key myCheckDS = {};                ///< With `toUnlockMe`: records that the player has been refused.
};

struct Password {
  Key globSet;  ///< Set by the right entry.
  std::string pwLock;
  bool notReady = false;  ///< The clue has not been found: the door only gives its `hint`.
  TextRef hint = "txt_dr_notReady"_txt;
  TextRef pg1 = "txt_dr_pw"_txt;  ///< Asks whether to type the password.
};

/// Something in the way that a tool clears.
struct Obstacle {
  Key toUnlockMe;                           ///< The tool.
  Key myDS;                                 ///< The stage: 0 untouched, 1 back from the animation, 2 cleared.
  LockLabel lockLabel = LockLabel::locked;  ///< Without the tool.
  TextRef pg1 = "txt_wts_lck1"_txt;         ///< Without the tool.
  TextRef toolPage = {};                    ///< As the tool is used. Unset takes `pg1`.
  LockLabel toolLabel = LockLabel::investigate;  ///< With the tool, until it has been used.
  /// A room that shows the clearing and sends the player back, facing `animWay`, to hear `trigText`.
  /// Without one the player goes straight through.
  std::optional<Room> animToUse = {};
  Way animWay = Way::backLeft;
  TextRef trigText = "txt_trigText"_txt;
};

class Door : public Exit {
 public:
  const Doorway& doorway() const { return doorway_; }
  std::vector<Arrival> destinations() const override { return {doorway_.to}; }

 protected:
  Door(Game& owner, const Doorway& doorway);

  void depart() override;
  bool storesReturnPoint() const override { return doorway_.bringMeBack; }
  void enterPassage(Room passage, Way way);
  /// Opens with a sound, unless something else is holding the player.
  void unlock(Sound sound);
  /// Frees a player whom nothing is holding any more.
  void giveControlBack();

 private:
  Doorway doorway_;
};

/// The passage room of the area that the player is in.
Room scr_areaCheck(const State& state);

Door& openExit(RoomSetup& room, Where where, const Doorway& doorway, Gates gates = {});
Door& lockExit(RoomSetup& room, Where where, const Doorway& doorway, const Lock& lock);
/// Its `password()` is the code, and its `locked()` holds until that has been entered.
Door& passwordExit(RoomSetup& room, Where where, const Doorway& doorway, Password password);
Door& obstacleExit(RoomSetup& room, Where where, const Doorway& doorway, const Obstacle& obstacle);
/// A silent door that is open while an item key is 1.
Door& levelExit(RoomSetup& room, Where where, const Doorway& doorway, Key toUnlockMe,
                TextRef pg1 = "txt_wts_lck1"_txt);

}  // namespace vq
