#pragma once

#include <algorithm>
#include "runtime/time.h"

namespace vq {

// An opacity one frame further on its way in or out, at a rate per tick.
constexpr double fadedIn(double alpha, double rate = 0.1) { return std::min(alpha + rt::perTick(rate), 1.0); }
constexpr double fadedOut(double alpha, double rate = 0.2) {
  return std::max(alpha - rt::perTick(rate), 0.0);
}

}  // namespace vq
