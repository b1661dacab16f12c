#pragma once

#include "game/core/game.h"

namespace vq {

/// Makes the view and the whole interface tremble for a second, for a page marked `[shake]`.
class objDiagFX_shake : public Object {
 public:
  explicit objDiagFX_shake(Game& owner);

  /// Puts everything back. In the tower's collapse the shake runs on until the scene arms this.
  Timer restore{this, [this] { stop(); }};

  void step() override;
  void roomEnd() override;

 private:
  void start();
  void stop();
  Vec jitter();

  bool isShaking = false;
  Vec view_;
  Handle<rt::Instance> followed_;
};

}  // namespace vq
