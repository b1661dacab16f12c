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
constexpr std::array hisses{sndSteamPipe1, sndSteamPipe2};
constexpr std::array rocks{"sprEndingRocks01"_spr, "sprEndingRocks02"_spr, "sprEndingRocks03"_spr,
                           "sprEndingRocks04"_spr, "sprEndingRocks05"_spr, "sprEndingRocks06"_spr};

double horizonOf(Room room) {
  if (room == Room::riftMain) return 350;
  return isAmong(room, {Room::cutRiftLookout01, Room::cutRiftLookout03}) ? 64 : 52;
}

}  // namespace

void Spawner::run() {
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
  if (state.whichDay == lastDay || game.room() == Room::cutComms2expl4) start();
}

void objCTRLsmoke::emit() {
  constexpr std::size_t most = 12;
  constexpr Vec wind{perTick(1.35), perTick(-1)};
  if (game.room() == Room::cutComms2expl4)
    emitUpTo<objColSmoke>(most, position, source_ ? source_->depth - 100 : depth, Vec{});
  else if (source_)
    emitUpTo<objColSmoke>(most, source_->position - Vec{0, game.random.real(8, 12)}, source_->depth + 5,
                          wind);
  else
    emitUpTo<objColSmoke>(most, position, depth, wind);
}

objCTRLSteam::objCTRLSteam(Game& owner, double vol) : Spawner(owner, 8_frames, 10_frames), vol_(vol) {}

void objCTRLSteam::create() {
  const bool mended = game.room() == Room::caves21F02 && progress.done(cav2_steamCable);
  const bool homeIsWhole = state.whichAct != lastAct || state.dayTime < DayTime::back;
  if (state.currentArea == Area::home ? homeIsWhole : mended) return remove();
  waiting_ = game.room() == Room::caves2maint;
  if (!waiting_) start();
  follow_.arm(8_ticks);
}

void objCTRLSteam::step() {
  if (!waiting_ || !progress.done(cav2_steamCable)) return;
  waiting_ = false;
  start(30_ticks);
}

void objCTRLSteam::emit() {
  if (game.room() == Room::caves21F02) {
    for (const Rect leak : {Rect{228, 128, 22, 0}, Rect{275, 128, 5, 0}}) {
      const Vec burst = somewhereIn(game, leak);
      for (int puff = 0; puff < 6; ++puff) game.spawnAt<objCav2Steam03>(burst);
    }
  } else {
    const Rect vent = game.room() == Room::caves2maint ? Rect{364, 137, 10, 10}
                                                       : Rect{position.x, position.y, 0, 0}.grown(8);
    emitUpTo<objCav2Steam03>(20, somewhereIn(game, vent));
  }
  if (hiss_ != sndNothing) return;
  hiss_ = game.random.pick(hisses);
  after(2_ticks, [this] { game.loopEffect(hiss_, vol_); });
}

void objCTRLSteam::followVolume() {
  if (game.mixer.playing(hiss_)) game.mixer.setGain(hiss_, usualVolume * game.options.SFXvol);
  follow_.arm(8_ticks);
}

void objCTRLSteam::roomEnd() {
  for (const Sound sound : hisses) game.mixer.stop(sound);
}

void objEndRocksCTRL::emit() {
  emitUpTo<RisingRock>(100, somewhereIn(game, {0, horizonOf(game.room()), 1.0 * world.plan().size.width, 6}));
}

Puff::Puff(Game& owner, Sprite picture, Ticks life) : Object(owner) {
  sprite = picture;
  alpha = 0;
  after(45_ticks, [this] { fading_ = true; });
  after(life, [this] { remove(); });
}

void Puff::step() {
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
