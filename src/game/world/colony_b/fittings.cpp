#include "game/world/colony_b/fittings.h"

#include <utility>

#include "game/presentation/depths.h"

namespace vq::colonyB {

void mainsLamp(RoomSetup& room, Where where, Colour colour, Vec size, double opacity) {
  room.place<objLightSm>(where, Glow{.size = size, .a1 = opacity, .colourTint = colour});
}

void batteryLamp(RoomSetup& room, Where where, Colour colour, Vec size, double opacity) {
  const Glow glow{.size = size, .a1 = opacity, .colourTint = colour, .noDepth = true};
  room.place<objLightSm>(where, glow).depth = depths::liftedGlow;
}

void doorLamp(RoomSetup& room, Where where, bool powered) {
  batteryLamp(room, where, powered ? Lamp::emergency : Lamp::locked, {64, 32}, powered ? 0.3 : 0.6);
}

ScanSettings part(Key key, Sprite sprite) {
  return {.key = key, .sprite = sprite, .find = Find::questItem, .first = [](Talk& talk) {
            talk.all().partsLeft();
          }};
}

ScanSettings body(Key key, Sprite sprite) { return {.key = key, .sprite = sprite, .find = Find::bodyItem}; }

objScanItem& find(RoomSetup& room, Where where, ScanSettings settings) {
  settings.animated = true;
  return scanItem(room, where, std::move(settings));
}

}  // namespace vq::colonyB
