#include "game/presentation/skies.h"

#include <optional>

#include "game/presentation/particles.h"
#include "game/presentation/room_lists.h"

// Pictures that belong to one place are named without `_spr` here: they come with that place's rooms.

namespace vq {
namespace {

struct SlotSpeed {
  int slot;
  Vec speed;
};

void setSpeeds(Game& game, std::initializer_list<SlotSpeed> speeds) {
  for (const auto& [slot, speed] : speeds) setSlotSpeed(game, slot, speed);
}

void showInSlot(Game& game, int slot, Sprite image, double y = 0, double drift = 0) {
  rt::Layer* layer = game.world.layerInSlot(slot);
  if (!layer) return;
  layer->image = image;
  layer->offset = {0, y};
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

/// Where the last day's torn sky stands in the shuttle's scenes.
std::optional<double> tornSkyHeight(Room room) {
  switch (room) {
    case Room::cutMission1:
    case Room::cutMission1b:
    case Room::cutIntroDrive: return -70;
    case Room::cutShuttle1: return 12;
    case Room::cutShuttle2: return -12;
    case Room::cutShuttle4:
    case Room::cutShuttleHome: return -32;
    default: return std::nullopt;
  }
}

void tearSky(Game& game) {
  rt::Layer* sky = game.world.layerInSlot(0);
  const std::optional<double> height = tornSkyHeight(game.room());
  if (!sky || !height) return;
  sky->image = "bgMainIntroSky2"_spr;
  sky->offset.y = *height;
  if (game.room() == Room::cutMission1) sky->offset.x = 128;
}

}  // namespace

void setSlotSpeed(Game& game, int slot, Vec speed) {
  if (rt::Layer* layer = game.world.layerInSlot(slot)) layer->speed = speed;
}

void setUpSky(Game& game) {
  if (game.state.whichDay == lastDay) tearSky(game);
  if (isAmong(game.room(), roomClouds)) setSpeeds(game, {{2, {-0.2, 0}}, {3, {-0.33, 0}}, {4, {-0.55, 0}}});
  switch (game.room()) {
    case Room::titleNew: return driftTitleClouds(game);
    case Room::mainIntro:
    case Room::riftMain: return setSpeeds(game, {{4, {-0.2, 0}}, {5, {-0.33, 0}}, {6, {-0.5, 0}}});
    case Room::cutEndVornal10: return setSpeeds(game, {{0, {0, 0.5}}, {1, {0, 1}}});
    case Room::doorSlide:
      return setSpeeds(game, {{1, {0, -0.05}},
                              {2, {0, -0.1}},
                              {3, {0, -0.1}},
                              {4, {0, -0.1}},
                              {5, {0, -0.06}},
                              {6, {0, -0.08}},
                              {7, {0, -0.1}}});
    case Room::cutEndQuibri01:
    case Room::cutEndQuibri02:
    case Room::cutEndQuibri03:
    case Room::cutEndQuibri04:
      showInSlot(game, 0, Sprite{"bgEndQuibri_sky"});
      showInSlot(game, 1, Sprite{"bgEndQuibriClouds2"}, 16, 0.1);
      showInSlot(game, 2, Sprite{"bgEndQuibriClouds"}, -32, 0.25);
      game.spawn<objCTRLbirds>();
      break;
    default: break;
  }
}

}  // namespace vq
