#pragma once

#include <algorithm>
#include <chrono>

#include "runtime/time.h"

namespace platform {

/// Keeps the game at its frame rate, whatever the screen's.
class Pacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  static constexpr std::chrono::nanoseconds frame =
      std::chrono::nanoseconds(std::chrono::seconds(1)) / rt::framesPerSecond;
  /// Time lost beyond this is not made up for: after a long stall the game goes on where it was.
  static constexpr int mostFramesAtOnce = 6;

  explicit Pacer(Time start) : next_(start) {}

  /// When the next frame is due. Sleep until then.
  Time next() const { return next_; }

  /// The frames to run before the next drawing: one, and one more for each whole frame that `now` is late.
  int framesDue(Time now) {
    next_ = std::max(next_, now - (mostFramesAtOnce - 1) * frame);
    const int due = 1 + static_cast<int>(std::max(now - next_, Time::duration::zero()) / frame);
    next_ += due * frame;
    return due;
  }

 private:
  Time next_;
};

}  // namespace platform
