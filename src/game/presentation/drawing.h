#pragma once

#include "game/core/game.h"

namespace vq {

/// Normal blending and full opacity.
void scr_drawReset(Draw& draw);
/// Turns smoothing on where the canvas does not meet the screen pixel for pixel.
void scr_smoothFonts(Game& game, Draw& draw);

/// Adds to the picture at an opacity while it lives, then resets the drawing state.
class Additive {
 public:
  Additive(Draw& draw, double alpha) : draw_(draw) {
    draw.blend = rt::Blend::add;
    draw.alpha = alpha;
  }
  Additive(const Additive&) = delete;
  Additive& operator=(const Additive&) = delete;
  ~Additive() { scr_drawReset(draw_); }

 private:
  Draw& draw_;
};

/// Lays a colour over everything that is visible, then resets the drawing state.
void wash(Draw& draw, Colour colour, double alpha, rt::Blend blend = rt::Blend::normal);

}  // namespace vq
