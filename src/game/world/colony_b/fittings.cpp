/*
 * Wraps the shared glow and scan helpers with Colony B's own settings. Battery lamps differ from
 * mains lamps by the lifted glow depth and the noDepth flag, and a door lamp is a battery lamp
 * whose colour and opacity follow the door's power.
 */
#include "game/world/colony_b/fittings.h"

#include "game/core/depths.h"

namespace vq::colonyB {

void mainsLamp(RoomSetup& room, Where where, Colour colour, Vec size, double opacity) {
  glow(room, where, size, colour, opacity);
}

void batteryLamp(RoomSetup& room, Where where, Colour colour, Vec size, double opacity) {
  glow(room, where, {.size = size, .a1 = opacity, .colourTint = colour, .noDepth = true}).depth =
      depths::liftedGlow;
}

void doorLamp(RoomSetup& room, Where where, bool powered) {
  batteryLamp(room, where, powered ? Lamp::emergency : Lamp::locked, {64, 32}, powered ? 0.3 : 0.6);
}

ScanSettings body(Key key, Sprite sprite) {
  return {.globSet = key, .sprite = sprite, .find = Find::bodyItem};
}

objScanItem& find(RoomSetup& room, Where where, ScanSettings settings) {
  // The settings arrive by value, so switching the animation on leaves the caller's copy alone.
  settings.animated = true;
  return glinting(room, where, settings);
}

}  // namespace vq::colonyB
