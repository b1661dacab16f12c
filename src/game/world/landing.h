#pragma once

#include <optional>

#include "game/core/room_setup.h"
#include "game/dialogue/trigger.h"
#include "game/player/doors.h"
#include "game/presentation/sound/room_sound.h"

namespace vq {

/// Where the shuttle sets the player down, in most start rooms.
inline constexpr Vec landingPad{232, 264};

/// What differs between the places where missions begin.
struct Landing {
  TriggerSettings intro;                        ///< Said on stepping out of the shuttle.
  std::optional<Doorway> wayIn = {};            ///< At the spot "way-in", until the mission is done.
  std::optional<TriggerSettings> closing = {};  ///< Said on coming back with the mission done.
};

/// Fills a mission's start room with the shuttle, the rain and the checkpoint. The shuttle stands so
/// that its ramp ends at the mission's start point. Returns the sound controller, which is playing the
/// rain, for a theme or more ambience.
objSoundBGM& landing(RoomSetup& room, const Landing& settings);

}  // namespace vq
