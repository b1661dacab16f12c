#pragma once

#include "game/story/reel.h"

namespace vq::dates {

/// What a sky does to the people under it. Their pictures are painted for their own homes.
struct Lighting {
  Colour ambient;
  Colour rim;
};

/// A person in a shot, or their blink.
class Figure : public Reel {
 public:
  using Reel::Reel;
};

/// Paints every figure in the room over again, in the given light.
class objDateLight : public Object {
 public:
  objDateLight(Game& owner, Lighting lighting);

  void draw(Draw& draw) override;

 private:
  Lighting lighting_;
};

}  // namespace vq::dates
