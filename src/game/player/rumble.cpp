/*
 * Runs pad vibration around the flag `state.rumble`: starting sets it, and `stopVibration` clears
 * it along with the strength on all the slots.
 */
#include "game/player/rumble.h"

#include "game/control/controller.h"

namespace vq {

void scr_startRumble(Game& game, double strength, std::optional<Ticks> length) {
  State& state = game.state;
  const bool padInUse = state.forceInput == InputFamily::pad && state.forceInputOR != InputOverride::keyboard;
  // While one vibration runs, a second call changes neither its strength nor its length.
  if (!game.options.allowRumble || state.rumble || !padInUse || !game.pad().connected) return;
  game.input.pad(state.whichPad).vibration = strength;
  if (length) scr_stopRumble(game, *length);
  state.rumble = true;
}

void scr_stopRumble(Game& game, Frames delay) {
  if (auto* controller = game.world.find<objCTRL>()) controller->endRumble.arm(delay);
}

void stopVibration(Game& game) {
  game.state.rumble = false;
  for (int slot = 0; slot < rt::Input::padSlots; ++slot) game.input.pad(slot).vibration = 0;
}

}  // namespace vq
