#pragma once

#include "game/core/game.h"

namespace vq {

/// Three seconds of quake: the view jitters, the room rumbles and the pad vibrates.
class objFX_shake : public Object {
 public:
  using Object::Object;

  void create() override;
  void step() override;
  void roomEnd() override;

 private:
  void begin();
  void end();
  void stopRumbleLoops();

  bool isShaking_ = false;
  Vec restingView_;
  Handle<rt::Instance> followed_;
};

}  // namespace vq
