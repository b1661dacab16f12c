#pragma once

#include "game/core/game.h"

namespace vq {

/// Hides the fog while its room lasts.
class objGUInoFilter : public Object {
 public:
  using Object::Object;

  bool turnOn = true;  ///< Whether the fog comes back when the room ends.

  void create() override { state.hideFilter = true; }
  void roomEnd() override;
};

/// Chooses the shape of the player's shadow, to suit the room's light.
class objGUIshadow : public Object {
 public:
  objGUIshadow(Game& owner, int whichShadow);
};

/// Sets texture smoothing in every frame.
template <bool smooth>
class Smoothing : public Object {
 public:
  using Object::Object;

  void draw(Draw& draw) override { draw.smooth = smooth; }
};

using objInterpOff = Smoothing<false>;
using objInterpOn = Smoothing<true>;

}  // namespace vq
