/*
 * Releases birds, smoke, steam and rising rocks at random intervals and lets each particle run its
 * own course. A spawner arms its next wait, then emits, mostly through emitUpTo with a limit. The
 * particles need nothing more from it: puffs and rocks go after a set time, and birds go once they
 * are well past the right edge. Steam also runs a looping hiss, which has to be stopped with the
 * room.
 */
#include "game/presentation/particles.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/core/depths.h"
#include "game/core/opacity.h"
#include "game/presentation/chance.h"

namespace vq {
namespace {

constexpr double offScreen = 32;
constexpr std::array hisses{"sndSteamPipe1"_snd, "sndSteamPipe2"_snd};
constexpr std::array rocks{"sprEndingRocks01"_spr, "sprEndingRocks02"_spr, "sprEndingRocks03"_spr,
                           "sprEndingRocks04"_spr, "sprEndingRocks05"_spr, "sprEndingRocks06"_spr};

const RoomTraits& traitsHere(const Game& game) { return game.content.rooms.traitsOf(game.room()); }

}  // namespace

void Spawner::run() {
  // A new random wait each time, so the emissions keep no steady beat.
  next_.arm(between(game, least_, most_));
  emit();
}

void objCTRLbirds::emit() {
  emitUpTo<Bird>(10, somewhereIn(game, {-offScreen, 0, 0, 48}),
                 state.whichDay < lastDay ? "sprDateRizoduBird01"_spr : "sprEndQuibriBird"_spr);
}

objCTRLsmoke::objCTRLsmoke(Game& owner, Handle<rt::Instance> source)
    : Spawner(owner, 8_frames, 10_frames), source_(std::move(source)) {
  depth = depths::distance;
  if (state.whichDay == lastDay || traitsHere(game).blastSmoke) start();
}

void objCTRLsmoke::emit() {
  constexpr std::size_t most = 12;
  constexpr Vec wind{perTick(1.35), perTick(-1)};
  // Blast smoke has no drift and lies in front of its source, 100 lower in depth; other smoke
  // drifts off from just behind it, 5 higher.
  if (traitsHere(game).blastSmoke)
    emitUpTo<objColSmoke>(most, position, source_ ? source_->depth - 100 : depth, Vec{});
  else if (source_)
    emitUpTo<objColSmoke>(most, source_->position - Vec{0, game.random.real(8, 12)}, source_->depth + 5,
                          wind);
  else
    emitUpTo<objColSmoke>(most, position, depth, wind);
}

objCTRLSteam::objCTRLSteam(Game& owner, double vol) : Spawner(owner, 8_frames, 10_frames), vol_(vol) {}

void objCTRLSteam::create() {
  const RoomTraits& traits = traitsHere(game);
  const bool mended = traits.steamStopsOnceDone && progress.done(traits.steamStopsOnceDone);
  const bool homeIsWhole = state.whichAct != lastAct || state.dayTime < DayTime::back;
  // At home there is steam only in the last act from DayTime::back on; elsewhere it goes once the
  // room's repair is done.
  if (state.currentArea == Area::home ? homeIsWhole : mended) return remove();
  awaited_ = traits.steamStartsOnceDone;
  if (!awaited_) start();
  follow_.arm(8_ticks);
}

void objCTRLSteam::step() {
  if (!awaited_ || !progress.done(awaited_)) return;
  awaited_ = {};
  start(30_ticks);
}

void objCTRLSteam::emit() {
  const RoomTraits& traits = traitsHere(game);
  if (!traits.steamBursts.empty()) {
    for (const Rect leak : traits.steamBursts) {
      const Vec burst = somewhereIn(game, leak);
      // All six share one random spot within the leak, and no limit is passed here.
      for (int puff = 0; puff < 6; ++puff) game.spawnAt<objCav2Steam03>(burst);
    }
  } else {
    const Rect vent = traits.steamVent.value_or(Rect{position.x, position.y, 0, 0}.grown(8));
    emitUpTo<objCav2Steam03>(20, somewhereIn(game, vent));
  }
  // Goes on only while no hiss has been chosen, so the loop isn't started again with every
  // emission.
  if (hiss_ != "sndNothing"_snd) return;
  hiss_ = game.random.pick(hisses);
  after(2_ticks, [this] { game.loopEffect(hiss_, vol_); });
}

void objCTRLSteam::followVolume() {
  if (game.mixer.playing(hiss_)) game.mixer.setGain(hiss_, usualVolume * game.options.SFXvol);
  follow_.arm(8_ticks);
}

void objCTRLSteam::roomEnd() {
  // Stops both, as either may have been picked.
  for (const Sound sound : hisses) game.mixer.stop(sound);
}

void objEndRocksCTRL::emit() {
  emitUpTo<RisingRock>(
      100, somewhereIn(game, {0, traitsHere(game).rocksHorizon, 1.0 * world.plan().size.width, 6}));
}

Puff::Puff(Game& owner, Sprite picture, Ticks life) : Object(owner) {
  sprite = picture;
  alpha = 0;
  // Smoke with a life of 50 ticks has 5 left to fade in, and steam with 60 has 15.
  after(45_ticks, [this] { fading_ = true; });
  after(life, [this] { remove(); });
}

void Puff::step() {
  // Holds on the last frame but one: with 8 frames, numbered 0 to 7, it stops at 6.
  frame = std::min(frame + perTick(1.0 / 3), frameCount() - 2.0);
  alpha = fading_ ? fadedOut(alpha, 0.1) : fadedIn(alpha, 0.2);
}

objColSmoke::objColSmoke(Game& owner, int inDepth, Vec drift) : Puff(owner, "sprColSmoke"_spr, 50_ticks) {
  depth = inDepth;
  velocity = drift;
}

objCav2Steam03::objCav2Steam03(Game& owner) : Puff(owner, "sprCav2Steam03"_spr, 60_ticks) {
  depth = game.player ? game.player->depth - 10 : depths::particles;
  velocity.y = perTick(-1.5);
}

Bird::Bird(Game& owner, Sprite picture) : Object(owner) {
  sprite = picture;
  frameRate = perTick(0.3);
  depth = depths::distance;
  velocity = {perTick(1), perTick(-0.5)};
  // Flips the sign at once, so the bird sets out downwards and then zigzags.
  turn();
}

void Bird::turn() {
  velocity.y = -velocity.y;
  turn_.arm(between(game, 10_ticks, 17_ticks));
}

void Bird::step() {
  if (position.x >= world.plan().size.width + offScreen) remove();
}

RisingRock::RisingRock(Game& owner) : Object(owner) {
  sprite = game.random.pick(rocks);
  frameRate = perTick(0.3);
  depth = depths::risingRocks;
  velocity.y = -perTick(game.random.real(0.2, 1));
  after(90_ticks, [this] { remove(); });
}

}  // namespace vq
