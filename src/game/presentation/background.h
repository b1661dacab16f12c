#pragma once

#include "game/core/game.h"

namespace vq {

/// Colony A on its bluff, as an act has left it.
Sprite colonyInAct(int act);

/// A row of copies of a picture across the view, at height `at.y`, with one copy at `at.x`.
void draw_sprite_tiled_horizontal(Draw& draw, Sprite sprite, Vec at, double frame = 0);

/// Moves the sky: it sets the room's slotted layers going, and draws the rows of hills and clouds
/// that slide past each other outdoors. What it does depends on the room's traits and the day alone.
class objBGCTRL : public Object {
 public:
  explicit objBGCTRL(Game& owner);

  /// Set by the last scene of the flight to Earth, when the view has come up to the ship.
  bool viewRisen = false;

  void roomStart() override;
  void step() override;
  void draw(Draw& draw) override;

 private:
  const RoomTraits& traits() const;
  void drawRocks(Draw& draw) const;
  void drawTube(Draw& draw) const;

  double sp_ = 0;  ///< How far the nearest ground has scrolled.
};

/// The failing backdrop of the goodbye, which skips about in its frames.
class objBGdateGoodbye_03 : public Object {
 public:
  objBGdateGoodbye_03(Game& owner, Sprite picture);

 private:
  void skip();

  Timer skip_{this, [this] { skip(); }};
};

}  // namespace vq
