#pragma once

#include <functional>

#include "game/core/game.h"

namespace vq {

struct Pan {
  Vec panTo;
  Vec speed;               ///< Pixels a tick along each axis.
  double slowWithin = 0;   ///< It goes at half speed this near to its goal.
  bool panStart = true;    ///< False waits until something sets it.
  bool endsInPlay = true;  ///< The camera and control then go to the player.
  std::function<void()> onArrival = {};
};

/// What the camera follows during a pan.
class objFollowMe : public Object {
 public:
  objFollowMe(Game& owner, Pan settings);

  Pan pan;

  void create() override { world.camera.target = this; }
  void step() override;

 private:
  void arrive();
};

}  // namespace vq
