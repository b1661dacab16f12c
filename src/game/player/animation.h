#pragma once

#include "runtime/instance.h"

namespace vq {

/// True once the animation has reached its last frame, which it then holds. Call it every frame.
inline bool AnimationIsFinished(rt::Instance& animated) {
  if (rt::less(animated.frame, animated.frameCount() - 1)) return false;
  animated.holdLastFrame();
  return true;
}

}  // namespace vq
