#pragma once

#include "game/presentation/glows.h"

// The lights that all of the mines have: `glow(room, "door-lamp", mines::sodiumLamp);`

namespace vq::mines {

inline constexpr Colour sodium{240, 150, 60};

inline constexpr Glow sodiumLamp{.size = {40, 28}, .a1 = 0.4, .colourTint = sodium};
inline constexpr Glow failingLamp{.size = {40, 28}, .a1 = 0.4, .colourTint = sodium, .flicker = true};
inline constexpr Glow chimeGlow{.size = {48, 44}, .a1 = 0.3, .pulseTo = Vec{60, 56}};
inline constexpr Glow warningLamp{
    .size = {16, 16}, .a1 = 0.75, .colourTint = Tint::pink, .pulseTo = Vec{32, 32}};

}  // namespace vq::mines
