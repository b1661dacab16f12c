/*
 * Draws two layers of haze that add light to the picture and carry on from room to room. Each
 * object moves its own opacity in State by a rate that its two timers set, and draws its texture
 * at that opacity. The texture's place can be saved as a phase and taken up again at a later draw.
 * Night at home weakens one haze and brings a dark cast with the other.
 */
#include "game/presentation/fog.h"

#include <algorithm>
#include <cmath>

#include "game/core/depths.h"
#include "game/core/markers.h"
#include "game/presentation/drawing.h"
#include "game/presentation/tint.h"

namespace vq {

Fog::Fog(Game& owner, const Look& look) : Object(owner), look_(look) {
  persistent = true;
  visible = !state.hideFilter;
  sprite = look.texture;
  depth = look.depth;
}

void Fog::step() {
  visible = !state.hideFilter;
  if (rate_ == 0) return;
  double& opacity = state.*look_.opacity;
  opacity = std::clamp(opacity + rate_, 0.0, look_.fullOpacity);
  // std::clamp hands back the bound itself, so exact comparison works and the fade ends at either
  // limit.
  if (opacity == 0 || opacity == look_.fullOpacity) rate_ = 0;
}

void Fog::savePhase() {
  const rt::Size tile = game.host.catalog[sprite].size;
  const Vec shift = world.camera.position - tileOffset_;
  Vec& phase = state.*look_.phase;
  // Whole tiles are dropped, as they change nothing in the pattern. With a tile 64 wide, a shift
  // of 70 leaves 6; a later camera at 200 then gets the offset 194, which again lies 6 from the
  // view.
  phase = {std::fmod(shift.x, tile.width), std::fmod(shift.y, tile.height)};
  game.log("FOG TRANSITION: saved {} phase ({},{})", look_.name, phase.x, phase.y);
}

void Fog::drawTexture(Draw& draw, Colour colour, double strength) {
  const Vec view = world.camera.position;
  // Runs once per fog object, since the flag is never cleared; later draws keep the offset.
  if (traits().fogCarriesOver && state.fogTransitionActive && !transitionOffsetApplied_) {
    tileOffset_ = view - state.*look_.phase;
    transitionOffsetApplied_ = true;
  }
  const Additive light(draw, state.*look_.opacity * strength);
  draw.tiled(sprite, state.tileFilter ? tileOffset_ : view, {.tint = colour}, state.tileFilter,
             state.tileFilter);
}

const RoomTraits& Fog::traits() const { return game.content.rooms.traitsOf(game.room()); }

bool Fog::nightAtHome() const {
  return afterDark(state) && state.currentArea == Area::home && !traits().clearOfNightFog;
}

bool Fog::walkingAtNight() const {
  return nightAtHome() && !world.exists<DateMarker>() && !world.exists<objCutParent>() &&
         game.room() != "titleNew"_room;
}

objFogBurn::objFogBurn(Game& owner)
    : Fog(owner, {"Burn", "sprFogBurn_v2"_spr, depths::burnFog, &State::burnAlpha, State::burnAlphaMax,
                  &State::burnTransitionPhase}) {}

void objFogBurn::draw(Draw& draw) {
  constexpr double onDate = 0.85;
  constexpr double atNight = 0.75;
  const bool dating = nightAtHome() && world.exists<DateMarker>();
  drawTexture(draw, Tint::blue, dating ? onDate : walkingAtNight() ? atNight : 1);
}

objFogDodge::objFogDodge(Game& owner)
    : Fog(owner, {"Dodge", "sprFogDodge_v2"_spr, depths::dodgeFog, &State::dodgeAlpha, State::dodgeAlphaMax,
                  &State::dodgeTransitionPhase}) {}

void objFogDodge::draw(Draw& draw) {
  drawTexture(draw, rt::white, 1);
  if (!walkingAtNight()) return;
  // Laid after the haze, so that the multiply darkens the haze as well.
  wash(draw, castColour, traits().nightShade, rt::Blend::multiply);

  // The pale suit keeps some of its colour, or it would be lost against the floor.
  const rt::Instance* player = game.player.get();
  if (!player || !player->visible) return;
  constexpr double suitSheen = 0.4;
  const Additive light(draw, suitSheen);
  draw.sprite(player->sprite, player->position, {.frame = player->frame, .scale = player->scale});
}

void Fog_SaveTransitionPhase(Game& game) {
  for (Fog* fog : game.world.all<Fog>()) fog->savePhase();
  game.state.fogTransitionActive = true;
}

}  // namespace vq
