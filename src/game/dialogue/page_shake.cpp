/*
 * Shakes the camera and the overlay around a saved view, then puts both back. The shake starts 2
 * ticks after creation and ends when restore runs out.
 */
#include "game/dialogue/page_shake.h"

#include <utility>

#include "game/player/rumble.h"

namespace vq {

objDiagFX_shake::objDiagFX_shake(Game& owner) : Object(owner) {
  after(2_ticks, [this] { start(); });
  if (game.room() != "cutComms2expl4"_room) restore.arm(30_ticks);
}

void objDiagFX_shake::start() {
  isShaking = true;
  view_ = world.camera.position;
  // The camera stops following its target, which would otherwise pull against the shaken position.
  followed_ = std::exchange(world.camera.target, {});
}

Vec objDiagFX_shake::jitter() { return {game.random.whole(-2, 2) * 1.0, game.random.whole(-2, 2) * 1.0}; }

void objDiagFX_shake::step() {
  if (!isShaking) return;
  // Counted from the saved view, so the offsets never add up.
  world.camera.position = view_ + jitter();
  game.host.picture.overlayOffset = jitter();
  scr_startRumble(game, 0.25);
}

void objDiagFX_shake::stop() {
  // Before start has run there is no saved view to return to.
  if (isShaking) world.camera.position = view_;
  roomEnd();
  after(2_ticks, [this] {
    if (followed_) world.camera.target = followed_;
    remove();
  });
}

void objDiagFX_shake::roomEnd() {
  isShaking = false;
  game.host.picture.overlayOffset = {};
  state.rumble = false;
}

}  // namespace vq
