#pragma once

#include <cstdint>

#include "runtime/host.h"

namespace playthrough {

/// A cat on the keyboard: now and then it takes every device for a burst of random events.
class Chaos {
 public:
  explicit Chaos(std::uint64_t seed);

  enum class Turn { quiet, bursting, over };

  /// Feeds the coming frame if a burst is on. One that is due waits while `mayBegin` is false.
  Turn act(rt::Host& host, bool mayBegin);

 private:
  void begin();
  void end(rt::Host& host);
  void mash(rt::Host& host);
  void meddle(rt::Host& host);
  bool oneIn(int chances) { return random_.whole(1, chances) == 1; }

  rt::Random random_;
  const int longestBurst_;
  int quietFrames_ = 0;
  int burstFrames_ = 0;
  int framesPerEvent_ = 1;
};

}  // namespace playthrough
