#pragma once

#include "game/world/furnishing.h"

// What any wing of Colony B is furnished with.

namespace vq::colonyB {

struct Lamp {
  static constexpr Colour emergency{70, 220, 120};
  static constexpr Colour locked{235, 60, 70};
  static constexpr Colour strip{190, 215, 200};
  static constexpr Colour bulb = Tint::amber;
  static constexpr Colour dusk{200, 100, 150};
};

/// Goes out in a power cut.
void mainsLamp(RoomSetup& room, Where where, Colour colour, Vec size = {64, 32}, double opacity = 0.3);
/// Shines through a power cut.
void batteryLamp(RoomSetup& room, Where where, Colour colour, Vec size = {32, 16}, double opacity = 0.35);
/// Red over a door that has no power.
void doorLamp(RoomSetup& room, Where where, bool powered);

ScanSettings body(Key key, Sprite sprite);

/// A thing to scan, which glints and has its picture running.
objScanItem& find(RoomSetup& room, Where where, ScanSettings settings);

}  // namespace vq::colonyB
