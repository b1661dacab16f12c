/*
 * Draws the room's rain or snow and the splashes that rain leaves on the player, the shuttle and
 * the ground. objPlayerSFX is given a Splashes record, creates the clinging splashes after a short
 * delay and keeps spawning passing ones in a chain of callbacks. Clinging splashes copy their
 * place from the instance they wet at each end step, whereas passing ones move by themselves and
 * are removed past an edge. The room's traits decide the weather, its depth and the direction of
 * flight.
 */
#include "game/presentation/weather.h"

#include <utility>

#include "game/core/depths.h"
#include "game/core/opacity.h"
#include "game/presentation/chance.h"

namespace vq {
namespace {

/// Rain on something that moves.
class ClingingSplash : public Splash {
 public:
  ClingingSplash(Game& owner, Sprite picture, Handle<rt::Instance> wet, double height)
      : Splash(owner, picture, 0.6), wet_(std::move(wet)), height_(height) {}

  // Places the splash at once, before its first end step. The call is virtual, so objRainSplash3
  // also applies its hidePlayer test here.
  void create() override { endStep(); }

  void endStep() override {
    visible = wet_ && wet_->visible;
    // When the wet instance is gone or hidden, the lines below must not run, since the handle can
    // be empty.
    if (!visible) return;
    position = wet_->position - Vec{0, height_};
    scale = wet_->scale;
    depth = wet_->depth - 1;
  }

 private:
  Handle<rt::Instance> wet_;
  double height_;
};

class objRainSplash3 : public ClingingSplash {
 public:
  explicit objRainSplash3(Game& owner) : ClingingSplash(owner, "sprRainSplash3"_spr, owner.player, 46) {}

  void endStep() override {
    ClingingSplash::endStep();
    // The base call sets visible afresh every time, so the splash comes back as soon as hidePlayer
    // clears.
    visible &= !state.hidePlayer;
  }
};

class objShuttleSplash : public ClingingSplash {
 public:
  objShuttleSplash(Game& owner, Handle<rt::Instance> shuttle)
      : ClingingSplash(owner, "sprShuttleSplash"_spr, std::move(shuttle), 16) {}
};

const RoomTraits& traitsHere(const Game& game) { return game.content.rooms.traitsOf(game.room()); }

Vec puddlePoint(Game& game, double top, double bottom) {
  return somewhereIn(game, traitsHere(game).flight == Flight::out ? Rect::between({180, top}, {320, bottom})
                                                                  : Rect::between({0, top}, {180, bottom}));
}

}  // namespace

objBGweather::objBGweather(Game& owner)
    : Object(owner),
      goRain_(traitsHere(game).weather == Weather::rain),
      goSnow_(traitsHere(game).weather == Weather::snow) {
  alpha = goSnow_ ? 1 : 0;
  frameRate = perTick(goSnow_ ? 0.125 : 0.25);
  depth = traitsHere(game).shelteredWeather ? depths::weatherOutside : depths::weather;
}

void objBGweather::step() { alpha = fadedIn(alpha, traitsHere(game).weatherFadesInSlowly ? 0.005 : 0.1); }

void objBGweather::draw(Draw& draw) {
  if (goRain_) {
    // The second sheet is out of step and out of line, so that the tiling does not show.
    draw.tiled("sprBGRain1"_spr, {0, 0}, {.frame = frame, .alpha = alpha});
    draw.tiled("sprBGRain1"_spr, {46, 12}, {.frame = frame + 3, .alpha = alpha});
  }
  if (goSnow_) draw.tiled("sprBGsnow"_spr, {0, 0}, {.frame = frame, .alpha = alpha});
}

objPlayerSFX::objPlayerSFX(Game& owner, const Splashes& splashes) : Object(owner) {
  after(2_ticks, [this, splashes] { begin(splashes); });
  if (splashes.rainPuddles) cyclePuddles();
}

void objPlayerSFX::begin(const Splashes& splashes) {
  if (splashes.rainSplash) game.ensure<objRainSplash3>();
  if (splashes.shuttle) game.ensure<objShuttleSplash>(splashes.shuttle);
  if (splashes.rainPuddles) {
    splashSmall();
    splashLarge();
  }
}

void objPlayerSFX::splashSmall() {
  game.spawnAt<PassingSplash>(puddlePoint(game, 144, 154), "sprRainSplash1sm"_spr, 7);
}

void objPlayerSFX::splashLarge() {
  game.spawnAt<PassingSplash>(puddlePoint(game, 154, 165), "sprRainSplash1"_spr, 4);
}

// Each round spawns one small and one large splash and then schedules the next, so a round lasts
// about 16 to 40 ticks (8 + 8 to 25 + 15).
void objPlayerSFX::cyclePuddles() {
  after(between(game, 8_ticks, 25_ticks), [this] {
    splashSmall();
    after(between(game, 8_ticks, 15_ticks), [this] {
      splashLarge();
      cyclePuddles();
    });
  });
}

Splash::Splash(Game& owner, Sprite picture, double framesPerTick) : Object(owner) {
  sprite = picture;
  frame = game.random.real(0, frameCount());
  frameRate = perTick(framesPerTick);
  depth = depths::groundSplash;
}

PassingSplash::PassingSplash(Game& owner, Sprite picture, double pixelsPerTick)
    : Splash(owner, picture, 0.5) {
  const Flight flight = traitsHere(game).flight;
  if (flight == Flight::out) velocity.x = -perTick(pixelsPerTick);
  if (flight == Flight::home) velocity.x = perTick(pixelsPerTick);
}

void PassingSplash::step() {
  // Splashes moving left end at the camera's left edge, the others at the full width of the plan.
  if (velocity.x < 0 ? position.x < world.camera.position.x : position.x > world.plan().size.width) remove();
}

void objRainSplash2::step() {
  // With the player at y 100 and depth 50, a splash at y 120 gets depth 49 and one at y 90 gets
  // 51.
  if (game.player) depth = game.player->depth + (rt::less(game.player->position.y, position.y) ? -1 : 1);
}

}  // namespace vq
