/*
 * Dresses the background layers of a room as it is set up, going by the room, its traits and the
 * day. The steps of setUpSky() run from general to particular, and a later one overwrites what an
 * earlier one gave the same layer. Layers are looked up each time and passed over when absent.
 */
#include "game/presentation/skies.h"

#include <vector>

#include "game/presentation/particles.h"

// Pictures that belong to one place are named without `_spr` here: they come with that place's rooms.

namespace vq {
namespace {

void setSpeeds(Game& game, const std::vector<LayerSpeed>& speeds) {
  for (const auto& [slot, speed] : speeds) setSlotSpeed(game, slot, speed);
}

void showInSlot(Game& game, int slot, Sprite image, double y = 0, double drift = 0) {
  rt::Layer* layer = game.world.layerInSlot(slot);
  if (!layer) return;
  layer->image = image;
  layer->offset = {0, y};
  // Replaces the sideways speed and leaves the vertical one as it was.
  layer->speed.x = drift;
  layer->tileY = false;
  layer->visible = true;
}

void driftTitleClouds(Game& game) {
  constexpr std::pair<std::string_view, double> clouds[] = {
      {"bgClouds1up", -1}, {"bgClouds2up", -1.5}, {"bgClouds3up", -2}};
  for (const auto& [name, speed] : clouds)
    if (rt::Layer* layer = game.world.layer(name)) layer->speed.x = speed;
}

void tearSky(Game& game, const RoomTraits& traits) {
  rt::Layer* sky = game.world.layerInSlot(0);
  if (!sky || !traits.tornSkyHeight) return;
  sky->image = "bgMainIntroSky2"_spr;
  sky->offset.y = *traits.tornSkyHeight;
  // Without `tornSkyLeft` the layer keeps its own x.
  if (traits.tornSkyLeft) sky->offset.x = *traits.tornSkyLeft;
}

}  // namespace

void setSlotSpeed(Game& game, int slot, Vec speed) {
  if (rt::Layer* layer = game.world.layerInSlot(slot)) layer->speed = speed;
}

void setUpSky(Game& game) {
  const RoomTraits& traits = game.content.rooms.traitsOf(game.room());
  if (game.state.whichDay == lastDay) tearSky(game, traits);
  // The higher the slot, the faster the clouds move left, which gives the sky depth.
  if (traits.clouds) setSpeeds(game, {{2, {-0.2, 0}}, {3, {-0.33, 0}}, {4, {-0.55, 0}}});
  if (game.room() == "titleNew"_room) driftTitleClouds(game);
  // The passage's layers rise slowly behind the sliding door.
  if (game.room() == "doorSlide"_room)
    setSpeeds(game, {{1, {0, -0.05}},
                     {2, {0, -0.1}},
                     {3, {0, -0.1}},
                     {4, {0, -0.1}},
                     {5, {0, -0.06}},
                     {6, {0, -0.08}},
                     {7, {0, -0.1}}});
  // Comes after the built-in speeds so that the room's own win: an entry for slot 3 replaces the
  // -0.33 set above.
  setSpeeds(game, traits.layerSpeeds);
  if (traits.sky == Sky::quibriEnding) {
    showInSlot(game, 0, Sprite{"bgEndQuibri_sky"});
    showInSlot(game, 1, Sprite{"bgEndQuibriClouds2"}, 16, 0.1);
    showInSlot(game, 2, Sprite{"bgEndQuibriClouds"}, -32, 0.25);
    // The birds need no further call, as their spawner arms its timer when it is made.
    game.spawn<objCTRLbirds>();
  }
}

}  // namespace vq
