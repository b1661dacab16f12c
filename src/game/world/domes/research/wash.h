#pragma once

#include <functional>

#include "game/core/game.h"
#include "game/core/room_setup.h"

namespace vq::research {

/// The wash of the decontamination chamber. The doors are put into the wall only once it has run, and it
/// ends only once nothing is being read.
class objFXdecon : public Object {
 public:
  objFXdecon(Game& owner, std::function<void(RoomSetup&)> doors);

  void create() override;
  void step() override;
  void draw(Draw& draw) override;

 private:
  void lookAgain();
  void finish();

  std::function<void(RoomSetup&)> doors_;
  bool pulsing_ = false;
  double change_ = 0;  ///< What each frame does to the opacity.
  Timer pulse_{this, [this] { pulsing_ = true; }};
  Timer look_{this, [this] { lookAgain(); }};
  Timer end_{this, [this] { finish(); }};
};

}  // namespace vq::research
