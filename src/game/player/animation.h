#pragma once

#include "runtime/instance.h"

namespace vq {

/// True once the animation has reached its last frame, which it then holds. Call it every frame.
inline bool AnimationIsFinished(rt::Instance& animated) {
  const int last = animated.frameCount() - 1;
  if (rt::less(animated.frame, last)) return false;
  animated.frame = last;
  animated.frameRate = 0;
  return true;
}

}  // namespace vq
