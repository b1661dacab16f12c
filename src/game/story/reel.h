#pragma once

#include <functional>
#include <optional>

#include "game/core/markers.h"

namespace vq {

/// A rest of random length between two plays.
struct Rest {
  Ticks least;
  Ticks most;
};

/// How an animation runs. Left as it is, it loops.
struct Playback {
  double rate = 0.3;               ///< Frames a tick.
  bool once = false;               ///< Stops on its last frame.
  std::optional<int> holdAt = {};  ///< Stops on this frame.
  Sprite then = {};                ///< Follows the first play, and loops unless there is a `rest`.
  std::optional<Rest> rest = {};   ///< Plays again and again, with a rest on its last frame.
  bool mirrored = false;           ///< Mirrored about its origin.
  int depth = 0;
};

inline constexpr Playback playOnce{.once = true};
inline constexpr Playback blinking{.rest = Rest{7_ticks, 75_ticks}};

/// The moving part of a scene's picture.
class Reel : public objCutParent {
 public:
  Reel(Game& owner, Sprite picture, const Playback& playback = {});

  /// Runs each time that it stops.
  std::function<void()> onHold;

  bool held() const { return frameRate == 0; }

  void step() override;
  void animationEnd() override;

 private:
  void playFromStart();
  void playedThrough(int lastFrame);

  Playback playback_;
  Timer rest_{this, [this] { playFromStart(); }};
};

}  // namespace vq
