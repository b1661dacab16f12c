#include "game/presentation/shake.h"

#include <array>
#include <utility>

#include "game/player/rumble.h"

namespace vq {
namespace {

constexpr std::array rumbleLoops{"sndSeismicRumble2"_snd, "sndSeismicRumble5"_snd};

}  // namespace

void objFX_shake::create() {
  after(2_ticks, [this] { begin(); });
  after(90_ticks, [this] { end(); });
}

void objFX_shake::begin() {
  // Taken only now: a shake that comes with its room is made before the view has found the player.
  restingView_ = world.camera.position;
  followed_ = std::exchange(world.camera.target, {});
  isShaking_ = true;
  for (const Sound sound : rumbleLoops) game.loopEffect(sound);
  game.playEffect("sndExplosion2"_snd);
}

void objFX_shake::step() {
  if (!isShaking_) return;
  constexpr double reach = 2;
  world.camera.position =
      restingView_ + Vec{game.random.real(-reach, reach), game.random.real(-reach, reach)};
  scr_startRumble(game, 0.25);
}

void objFX_shake::end() {
  isShaking_ = false;
  world.camera.position = restingView_;
  stopVibration(game);
  stopRumbleLoops();
  after(2_ticks, [this] {
    if (followed_) world.camera.target = followed_;
    stopRumbleLoops();
    remove();
  });
}

void objFX_shake::roomEnd() {
  // The scene after the launch fades the rumble out itself.
  if (isShaking_ && !game.content.rooms.traitsOf(game.room()).shakeRumbleCarriesOn) stopRumbleLoops();
}

void objFX_shake::stopRumbleLoops() {
  for (const Sound sound : rumbleLoops) game.mixer.stop(sound);
}

}  // namespace vq
