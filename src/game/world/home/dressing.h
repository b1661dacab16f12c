#pragma once

#include <initializer_list>

#include "game/presentation/sound/room_sound.h"
#include "game/world/furnishing.h"

// The look and the sound that the rooms of the home base share.

namespace vq::home {

/// Just in front of the walls, and behind all that stands in the room.
inline constexpr int wallDepth = 490;

/// Of the layers `act0` to `act4` that the picture has, shows the one that is nearest without lying ahead.
void showAct(RoomSetup& room);
/// Gives the windows, if there are any, the sky of the act and the hour.
void showSky(RoomSetup& room);

/// A looping picture that keeps its depth.
rt::Instance& fitting(RoomSetup& room, Where where, Sprite sprite, int depth = wallDepth);
/// The roof drips here from the storm on.
void leak(RoomSetup& room, Where where);

/// The light of a window, until night.
void daylight(RoomSetup& room, Where where, bool flicker = false);
/// Specks in the light of a window, until night.
void dustInDaylight(RoomSetup& room, Where where);
/// A pool of warm light after dark, where the player has to go.
void porchLight(RoomSetup& room, Where where);
/// Small lamps that show the way after dark.
void nightLamps(RoomSetup& room, std::initializer_list<Where> places, Colour tint = Tint::blue);

/// The sound of one room, over the ambience of the base. It stops at the door.
objSoundBGM& roomTone(RoomSetup& room, Sound sound, double vol = 1);

}  // namespace vq::home
