#pragma once

#include "game/core/room_setup.h"
#include "game/presentation/sound/room_sound.h"

// The server wing's two circuits, and the cables that have come down.

namespace vq::colonyB {

/// The wing's theme, and the hum or the hush of the room's circuit in place of what was heard before.
objSoundBGM& wingSound(RoomSetup& room, Sound ambience, double themeVolume = 1);

/// Darkens a room, and hides its layer "lit", until its connector is in. Until then the floor lamps at
/// the spots "marker-1" to "marker-N" glow. True when the room has power.
bool onCircuit(RoomSetup& room, Key connector, int markers = 0);

/// At the spot "connector".
void connector(RoomSetup& room, Key key, Sprite loose, Sprite connected);

/// A cable that bars the spot "cable" until it is switched off at the spot "panel".
void liveCable(RoomSetup& room, Key panel);

/// Scenery whose first frame is its picture without power, and whose others run with it.
void poweredScenery(RoomSetup& room, Where where, Key connector, Sprite sprite);

}  // namespace vq::colonyB
