/*
 * Paints lamps, screens and beams as light added to the picture. The step methods settle size,
 * visibility and depth, and the draw methods only read them. While the screen filter is in force,
 * an objLightSm paints in the overlay instead of the world. At night, or under a visible cast,
 * glows that answer the dark are lifted in front of the fog, and they fall back to their old depth
 * afterwards.
 */
#include "game/presentation/glows.h"

#include <algorithm>
#include <utility>

#include "game/core/depths.h"
#include "game/presentation/crt.h"
#include "game/presentation/drawing.h"
#include "game/presentation/fog.h"
#include "game/presentation/overlays.h"

namespace vq {

Light::Light(Game& owner, const Glow& settings) : Object(owner), glow(settings) { depth = depths::glow; }

void Light::shine(Draw& draw, Vec centre, Vec size) const {
  const Additive light(draw, glow.a1);
  // The colour runs to black at the rim, and black adds nothing in additive blending, so the edge
  // fades out.
  draw.ellipse(Rect::between(centre - size * 0.5, centre + size * 0.5), glow.colourTint, rt::black);
}

bool Light::foggy() const { return world.exists<objFogBurn>() && world.exists<objFogDodge>(); }

void Light::lift(bool lifted) {
  // Makes repeated calls harmless. Without it a second lift would save liftedGlow as the room's
  // depth, and a second lowering would read an empty optional.
  if (lifted == myDepth_.has_value()) return;
  if (lifted)
    myDepth_ = std::exchange(depth, depths::liftedGlow);
  else
    depth = *std::exchange(myDepth_, std::nullopt);
}

objLightSm::objLightSm(Game& owner, const Glow& settings) : Light(owner, settings), size_(settings.size) {
  if (glow.flicker) flicker_.start(15_ticks);
}

void objLightSm::step() {
  if (glow.pulseTo)
    pulse();
  else
    size_ = glow.size;
  if (!glow.noDepth && foggy()) answerDarkness();
}

void objLightSm::pulse() {
  // Counted in the pixels that it is drawn in, so it is slower under the screen filter.
  const double rate = perTick(2) / (filtered() ? State::uuDif : 1);
  const Vec goal = growing_ ? *glow.pulseTo : glow.size;
  // Each axis moves by at most the rate and stops on its goal. From 31 towards 32 at a rate of 2
  // it gains 1, not 2. The direction turns only when both axes have arrived.
  size_ += {std::clamp(goal.x - size_.x, -rate, rate), std::clamp(goal.y - size_.y, -rate, rate)};
  if (rt::equal(size_.x, goal.x) && rt::equal(size_.y, goal.y)) growing_ = !growing_;
}

void objLightSm::answerDarkness() {
  const Cast* cast = world.find<objFXdim>();
  if (!cast) cast = world.find<objFXflicker>();
  lift(afterDark(state) || (cast && cast->visible));

  const objFXdark* powerCut = world.find<objFXdark>();
  // Set again in each step, so the glow returns once restorePower clears makeDark.
  if (powerCut && !(powerCut->makeDark && glow.ignoreDark)) visible = !powerCut->makeDark;
}

bool objLightSm::filtered() const {
  return game.options.crtFilter && world.exists<obj_Rastoline_PresetBase>();
}

void objLightSm::draw(Draw& draw) {
  if (!filtered()) shine(draw, position, size_);
}

void objLightSm::drawOverlayBegin(Draw& draw) {
  // Goes from room to view coordinates, then scales: a lamp at 100 with the camera at 40 lands at
  // 60 times uuDif.
  if (filtered()) shine(draw, (position - world.camera.position) * State::uuDif, size_ * State::uuDif);
}

objLightSm& glow(RoomSetup& room, Where where, const Glow& settings) {
  return room.place<objLightSm>(where, settings);
}

objLightSm& glow(RoomSetup& room, Where where, Vec size, Colour colour, double opacity) {
  return glow(room, where, {.size = size, .a1 = opacity, .colourTint = colour});
}

objLightColAintro::objLightColAintro(Game& owner)
    : objLightSm(owner, {.size = {16, 16}, .a1 = 0.75, .colourTint = Tint::pink, .pulseTo = Vec{32, 32}}) {}

void objLightColAintro::create() {
  if (state.whichDay == lastDay && progress.done("rft_tr0"_key)) remove();
}

void objGoalLight::step() {
  // Rebuilt before the base step, which then finds no pulseTo once the goal is done and sets the
  // size to 32 straight away.
  glow = progress.done(goal_)
             ? Glow{.size = {32, 32}, .a1 = 0.85, .colourTint = lit_}
             : Glow{.size = {16, 16}, .a1 = 0.85, .colourTint = Tint::pink, .pulseTo = Vec{32, 32}};
  objLightSm::step();
}

objLightBroken::objLightBroken(Game& owner, Handle<rt::Instance> lamp)
    : Light(owner, {.size = {32, 96}, .a1 = 0.5}), lamp_(std::move(lamp)) {}

void objLightBroken::step() {
  visible = lamp_ && rt::equal(lamp_->frame, 1);
  lift(afterDark(state) && foggy());
}

void objLightDecon::step() {
  if (progress.done("agr2_decon"_key)) {
    position.x = 224;
    glow.colourTint = Tint::teal;
  }
  const objFXflicker* cast = world.find<objFXflicker>();
  lift(!afterDark(state) && foggy() && cast && cast->visible);
}

objLightShuttle::objLightShuttle(Game& owner, Handle<rt::Instance> shuttle)
    : Light(owner, {.a1 = 0.5}), shuttle_(std::move(shuttle)) {}

void objLightShuttle::step() {
  if (!shuttle_) return;
  constexpr double ahead = 64;
  position.y = shuttle_->position.y;
  const Flight flight = game.content.rooms.traitsOf(game.room()).flight;
  if (flight == Flight::out) position.x = shuttle_->position.x + ahead;
  if (flight == Flight::home) position.x = shuttle_->position.x - ahead;
}

void objLightShuttle::draw(Draw& draw) {
  if (!shuttle_) return;
  const Additive light(draw, glow.a1);
  // Mirrored when the light lies to the left of the shuttle, as on the way home.
  draw.sprite("sprShuttleBeam"_spr, position, {.scale = {position.x < shuttle_->position.x ? -1.0 : 1.0, 1}});
}

objLights::objLights(Game& owner) : Object(owner) { depth = depths::glow; }

void objLights::draw(Draw& draw) {
  const Additive light(draw, 1);
  draw.sprite("sprLights"_spr, {});
}

}  // namespace vq
