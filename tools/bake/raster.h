#pragma once

#include "bake/expand.h"
#include "bake/image.h"
#include "bake/palette.h"

namespace bake {

/// In every cached picture's key: raise it when the same drawing would give other pixels, or other bytes.
inline constexpr int rasterVersion = 3;

/// Paints the drawing, snaps it to the palette and steps each pixel through its light.
Image rasterise(const Drawing& drawing, const Palette& palette);

}  // namespace bake
