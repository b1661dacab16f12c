/*
 * Pulses a coloured sheet over the whole room, then puts in the doors and removes itself. Three
 * timers carry it along: create() arms one that starts the pulse and one that looks for an open
 * text box, looking again until there is none, and that one arms the last, which runs finish().
 */
#include "game/world/domes/research/wash.h"

#include "game/core/depths.h"

#include <utility>

namespace vq::research {
namespace {

constexpr double thickest = 0.9;
/// How fast the wash thins and thickens again, each tick.
constexpr double pulseRate = 0.05;
constexpr rt::Colour magenta{233, 2, 160};

}  // namespace

objFXdecon::objFXdecon(Game& owner, std::function<void(RoomSetup&)> doors)
    : Object(owner), doors_(std::move(doors)) {
  depth = depths::weather + 1;
}

void objFXdecon::create() {
  alpha = thickest;
  change_ = -rt::perTick(pulseRate);
  pulse_.arm(2_ticks);
  look_.arm(90_ticks);
}

void objFXdecon::step() {
  if (!pulsing_) return;
  alpha += change_;
  // Each end clamps the opacity and sets the direction outright instead of flipping its sign, so a
  // step that overshoots turns round once and cannot stick there.
  if (!rt::greater(alpha, 0)) {
    alpha = 0;
    change_ = rt::perTick(pulseRate);
  } else if (!rt::less(alpha, thickest)) {
    alpha = thickest;
    change_ = -rt::perTick(pulseRate);
  }
}

void objFXdecon::draw(Draw& draw) {
  const auto [width, height] = world.plan().size;
  draw.colour = magenta;
  draw.alpha = alpha;
  draw.rect({-16, -16, width + 32.0, height + 32.0});
  draw.alpha = 1;
}

void objFXdecon::lookAgain() {
  if (state.textBox != TextBox::none) return look_.arm(60_ticks);
  pulsing_ = false;
  end_.arm(2_ticks);
}

void objFXdecon::finish() {
  progress.set("agr2_decon"_key);
  RoomSetup room(game);
  doors_(room);
  for (const auto& [layer, shown] : {std::pair{"doors", true}, std::pair{"seals", false}})
    if (rt::Layer* found = world.layer(layer)) found->visible = shown;
  game.playEffect("sndDoorLock_open"_snd);
  game.mixer.stop("sndAgroDecontaminationChamber"_snd);
  remove();
}

}  // namespace vq::research
