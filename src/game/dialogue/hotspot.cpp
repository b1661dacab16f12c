/*
 * Holds a zone that leads to another room on the confirm press, and two kinds of marker that are
 * only drawn. The zone claims the label while touched; an accepted press takes a hold and starts a
 * fade, and the room changes from the fade's callback.
 */
#include "game/dialogue/hotspot.h"

#include <utility>

#include "game/core/depths.h"

namespace vq {
namespace {

constexpr double markerRate = perTick(0.3);

}  // namespace

objItemHotspot::objItemHotspot(Game& owner, HotspotSettings settings)
    : Interactable(owner), settings_(settings) {
  myLabel = settings.myLabel;
}

void objItemHotspot::touch() {
  if (!onMe()) game.log("objItemHotspot: player entered '{}'", name());
  claim(name(), Action::confirm);
  showTapButton();
  if (!pushed() || !settings_.whichRoom || anyFade(game)) return;
  // The press that ends a text must not send the player to bed as well.
  if (state.textBox != TextBox::none) return;
  state.holds.take(Hold::door, Span::rooms);
  // Stored before the fade starts, while the current place is still this room.
  if (settings_.bringMeBack) state.returnPoint = game.here();
  leave_.start();
}

void objItemHotspot::left() { game.log("objItemHotspot: player left '{}'", name()); }

void objItemHotspot::draw(Draw& draw) { outlineZone(draw, cScan); }

objItemHotspot& hotspot(RoomSetup& room, Where where, HotspotSettings settings) {
  return room.place<objItemHotspot>(where, settings);
}

objHotspotGlow::objHotspotGlow(Game& owner) : Object(owner) {
  sprite = "sprHotspotGlow"_spr;
  alpha = 0.75;
  frameRate = markerRate;
  depth = depths::glow;
}

void objHotspotGlow::animationEnd() {
  // The glint rests on its first frame for 15 ticks, then plays again, so it flashes at intervals
  // instead of running without a break.
  frame = frameRate = 0;
  after(15_ticks, [this] { frameRate = markerRate; });
}

void objHotspotGlow::draw(Draw& draw) {
  // The blend mode is put back afterwards, or whatever is drawn next would be added to the picture
  // too.
  const rt::Blend inForce = std::exchange(draw.blend, rt::Blend::add);
  drawSelf(draw);
  draw.blend = inForce;
}

objInt1::objInt1(Game& owner) : Object(owner) { depth = depths::glow; }

void objInt1::draw(Draw& draw) {
  if (!game.player || !game.player->overlaps(*this)) return;
  draw.sprite("sprPointerInt"_spr, position - Vec{0, 32},
              {.frame = static_cast<double>(world.frameNumber()) * markerRate, .alpha = 1});
}

}  // namespace vq
