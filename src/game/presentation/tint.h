#pragma once

#include "runtime/geometry.h"

namespace vq {

/// The colours of the glows.
struct Tint {
  static constexpr rt::Colour blue{108, 139, 233};
  static constexpr rt::Colour teal{70, 193, 180};
  static constexpr rt::Colour pink{192, 96, 160};
  static constexpr rt::Colour yellow{224, 224, 64};
  /// Lamps and candles. Plain yellow would turn green under the night's blue.
  static constexpr rt::Colour amber{240, 150, 70};
  static constexpr rt::Colour white = rt::white;
};

/// The cold blue of night and of rooms without power.
inline constexpr rt::Colour castColour{54, 104, 134};

}  // namespace vq
