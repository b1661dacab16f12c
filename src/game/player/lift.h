#pragma once

#include <optional>

#include "game/core/room_setup.h"
#include "game/player/exit.h"

namespace vq {

/// Saves hold these by their values.
enum class LiftType { elevator, cage, ladder, tube, monorail };

/// A lift, with one or both of `up` and `down`. For the monorail they are right and left.
///
///     lift(room, "cage", {.elevType = LiftType::cage, .down = {{Room::cav1mine, "cage"}}});
struct Lift {
  LiftType elevType = LiftType::elevator;
  /// Its wall, `backLeft` or `backRight`: the player arrives facing away from it.
  Way exitDir = Way::backLeft;
  std::optional<Arrival> up = {};
  std::optional<Arrival> down = {};
  TextRef myLabel = "txt_elv_01"_txt;  ///< Only an elevator's can be changed.

  Key toUnlockMe = {};   ///< Open while this is 1.
  bool revLock = false;  ///< Open while it is 0 instead.
  LockLabel lockLabel = LockLabel::usable;
  TextRef pg1 = "txt_wts_lck1"_txt;  ///< The refusal.

  // In place of the type's own, for a monorail that names its stations.
  TextName question = {};
  TextName ans1 = {};
  TextName ans2 = {};
};

Exit& lift(RoomSetup& room, Where where, const Lift& settings);

}  // namespace vq
