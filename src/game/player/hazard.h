#pragma once

#include "game/core/room_setup.h"
#include "game/player/interactable.h"

namespace vq {

/// A danger that is live until a switch turns it off, and warns a player who walks into it.
struct Hazard {
  Key whichSwitch;
  TextRef pg1;  ///< The warning.
  Sprite sprOn = "sprDummyDanger1"_spr;
  Sprite sprOff = {};
  double speedOn = 0.3;  ///< Animation frames a tick.
  double speedOff = 0.3;
  bool stopOff = false;               ///< `sprOff` plays once and holds its last frame.
  Sound soundOn = "sndNothing"_snd;   ///< Loops while it is live.
  Sound soundOff = "sndNothing"_snd;  ///< Plays as it dies.
};

void hazard(RoomSetup& room, Where where, const Hazard& settings);

}  // namespace vq
