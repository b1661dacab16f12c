#pragma once

#include "game/core/game.h"

namespace vq {

/// A scene that the pad's confirm button skips.
class objScene : public Object {
 public:
  objScene(Game& owner, Room next);

  void step() override;

 private:
  Room next_;
};

/// Shows the player in their room, and hides them for the opening credits.
class objShowHide : public Object {
 public:
  using Object::Object;

  void roomStart() override;
};

}  // namespace vq
