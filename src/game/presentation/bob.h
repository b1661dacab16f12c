#pragma once

#include <array>

#include "game/core/game.h"

namespace vq {

/// Lowers its owner by three pixels and raises it again, a pixel after each pause, for ever.
class Bob {
 public:
  Bob(rt::Instance* owner, Ticks pause) : owner_(*owner), pause_(pause), next_(owner, [this] { move(); }) {
    next_.arm(pause_);
  }

 private:
  void move() {
    constexpr std::array moves{1, 1, 1, 0, -1, -1, -1};
    owner_.position.y += moves[phase_++ % moves.size()];
    next_.arm(pause_);
  }

  rt::Instance& owner_;
  Ticks pause_;
  std::size_t phase_ = 0;
  Timer next_;
};

}  // namespace vq
