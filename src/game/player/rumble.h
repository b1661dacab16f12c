#pragma once

#include <optional>
#include "game/core/game.h"

namespace vq {

/// Vibrates the active pad, unless it is vibrating already. Without a length it goes on until
/// `state.rumble` is cleared or the main controller cuts it off.
void scr_startRumble(Game& game, double strength, std::optional<Ticks> length = {});
void scr_stopRumble(Game& game, Frames delay = 1_frames);

/// Ends any vibration, at once and on every pad.
void stopVibration(Game& game);

}  // namespace vq
