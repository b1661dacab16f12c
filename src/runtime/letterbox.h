#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/geometry.h"

namespace rt {

/// The largest rectangle of whole pixels that has the shape of `inner` and stands in the middle of `outer`.
inline Rect letterbox(Size inner, Size outer) {
  const double scale = std::min(1. * outer.width / inner.width, 1. * outer.height / inner.height);
  const double width = std::round(inner.width * scale), height = std::round(inner.height * scale);
  return {std::floor((outer.width - width) / 2), std::floor((outer.height - height) / 2), width, height};
}

}  // namespace rt
