#pragma once

#include "game/player/doors.h"
#include "game/world/home/calendar.h"

// Which room of each act lies behind a door.

namespace vq::home {

inline Room hubOfAct(const State& state) {
  if (state.whichAct == lastAct) return "colAhub_act4"_room;
  return afterStorm(state) ? "colAhub_act2"_room : "colAhub"_room;
}

inline Room quartersHallOfAct(const State& state) {
  return afterStorm(state) ? "colAHallE_act2"_room : "colAHallE"_room;
}

inline Room commandHallOfAct(const State& state) {
  return afterStorm(state) ? "colAHallF_act2"_room : "colAHallF"_room;
}

/// Out of the mess hall or the control room.
inline Doorway backToQuarters(const State& state) {
  const Vec point = afterStorm(state) ? Vec{353, 142} : Vec{362, 134};
  return {Way::front, {quartersHallOfAct(state), point}, "txt_clb_dr_qtr"_txt};
}

/// Opens once `key` is done, and until then has the AI say why not.
inline Lock awaiting(Key key, TextName refusal) {
  return {.toUnlockMe = key, .lockLabel = LockLabel::plain, .pg1 = refusal};
}

}  // namespace vq::home
