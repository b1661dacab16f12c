#pragma once

#include "game/core/game.h"

namespace vq {

/// A random whole number of ticks, or of frames, from `least` to `most`.
template <typename Duration>
Duration between(Game& game, Duration least, Duration most) {
  return {game.random.whole(least.count, most.count)};
}

/// A random whole point of an area, its far edges included.
inline Vec somewhereIn(Game& game, Rect area) {
  const auto whole = [&](double from, double to) -> double {
    return game.random.whole(static_cast<int>(from), static_cast<int>(to));
  };
  return {whole(area.x, area.right()), whole(area.y, area.bottom())};
}

/// Failing power, as a member of what it blinks: shown briefly, then hidden for up to some seconds.
class Flicker {
 public:
  Flicker(rt::Instance* owner, Game& game)
      : hide_(owner,
              [this, owner, &game] {
                owner->visible = false;
                show_.arm(between(game, 2_ticks, 75_ticks));
              }),
        show_(owner, [this, owner, &game] {
          owner->visible = true;
          hide_.arm(between(game, 2_ticks, 15_ticks));
        }) {}

  void start(Frames firstHiddenIn) { hide_.arm(firstHiddenIn); }

 private:
  Timer hide_;
  Timer show_;
};

}  // namespace vq
