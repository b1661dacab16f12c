/*
 * Moves the shuttle by pad, keys or pointer and draws what surrounds it: the colony on the
 * horizon, its beacon and the rain. The shuttle fades its engine in when created and, as its room
 * ends, hands the sound to a persistent helper that fades it out.
 */
#include "game/scenes/flight.h"

#include <cmath>

#include "game/core/depths.h"
#include "game/player/floor.h"
#include "game/player/input.h"
#include "game/presentation/glows.h"

namespace vq {
namespace {

constexpr int engineRampMilliseconds = 500;

/// Outlives the flight's room, to stop the engine once it has faded.
class EngineRunDown : public Object {
 public:
  using Object::Object;

  // The helper must persist, since it is spawned at the end of the room. Its 15 ticks equal the
  // 500 milliseconds of the fade, at 30 ticks a second, so the stop comes when the engine is
  // silent.
  void create() override {
    persistent = true;
    game.mixer.setGain("sndCutHovership1"_snd, 0, engineRampMilliseconds);
    after(15_ticks, [this] {
      game.mixer.stop("sndCutHovership1"_snd);
      remove();
    });
  }
};

}  // namespace

objIntroShuttle::objIntroShuttle(Game& owner, Heading heading) : Object(owner) {
  sprite = "sprIntroShuttle"_spr;
  frameRate = perTick(0.4);
  scale.x = -signOf(heading);
}

void objIntroShuttle::create() {
  game.ensure<objLightShuttle>(this);
  game.fadeInLoop("sndCutHovership1"_snd, game.options.SFXvol / 2, engineRampMilliseconds);
}

Vec objIntroShuttle::steering() const {
  if (state.forceInput == InputFamily::pad) {
    const auto tilt = [this](rt::PadAxis axis) {
      // Tilts below a quarter count as zero, so a resting stick does not drift.
      constexpr double deadZone = 0.25;
      const double value = game.pad().axis(axis);
      return std::abs(value) < deadZone ? 0 : value;
    };
    return {tilt(rt::PadAxis::horizontal), tilt(rt::PadAxis::vertical)};
  }
  constexpr Vec shuttleBuffer{25, 10};
  const rt::Input& input = game.input;
  const bool pointing = !CheckIfConsole(game) && input.pointer().primary().held;
  const Vec pull = pointing ? world.toRoom(input.pointer().position) - position : Vec{};
  const auto axis = [&](KeyPair less, KeyPair more, double distance, double margin) -> double {
    // Each axis yields -1, 0 or 1, and opposite keys cancel out. A pointer 30 pixels right and 8
    // below gives {1, 0}, because 8 lies within the vertical margin of 10.
    return (more.held(input) || distance > margin) - (less.held(input) || distance < -margin);
  };
  return {axis(leftKey, rightKey, pull.x, shuttleBuffer.x), axis(upKey, downKey, pull.y, shuttleBuffer.y)};
}

void objIntroShuttle::step() {
  const Vec stride = steering() * perTick(1);
  // Testing the axes one after the other lets the shuttle slide along a wall when only one
  // direction is blocked.
  for (const Vec along : {Vec{stride.x, 0}, Vec{0, stride.y}})
    if (!blockedAt(game, position + along)) position += along;
}

void objIntroShuttle::roomEnd() { game.spawn<EngineRunDown>(); }

objIntroColA::objIntroColA(Game& owner, double drift) : Object(owner) {
  sprite = "sprIntroColA"_spr;
  depth = depths::distance;
  velocity.x = perTick(drift);
  checkDamage.arm(1_ticks);
}

void objIntroColA::create() {
  beacon_ = game.spawn<objLightColAintro>();
  // Places the beacon at once; later calls come after the colony has moved, so the light keeps to
  // the mast.
  endStep();
}

void objIntroColA::endStep() {
  constexpr Vec mastHead{-11, -33};
  if (beacon_) beacon_->position = position + mastHead;
}

objColAExplode::objColAExplode(Game& owner) : Object(owner) {
  sprite = "sprColAExplode"_spr;
  frameRate = perTick(0.6);
  depth = depths::distance - 1;
}

void objCutRain::create() {
  if (state.whichDay == shipDay) return remove();
  sprite = "sprCutRain"_spr;
  frameRate = perTick(0.3);
  depth = depths::weather;
}

void objCutRain::draw(Draw& draw) { draw.tiled(sprite, world.camera.position, {.frame = frame, .alpha = 1}); }

}  // namespace vq
