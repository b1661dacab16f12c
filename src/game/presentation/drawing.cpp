/*
 * Helpers that set the drawing state which painters share: a reset to plain drawing, the choice of
 * smoothing, and a wash of colour over the view.
 */
#include "game/presentation/drawing.h"

#include <utility>

namespace vq {

void scr_drawReset(Draw& draw) {
  draw.blend = rt::Blend::normal;
  draw.alpha = 1;
}

void scr_smoothFonts(Game& game, Draw& draw) {
  const rt::Window& window = game.host.window;
  const int canvasHeight = game.state.mainHH;
  draw.smooth = window.fullscreen ? window.display.height != canvasHeight : window.size.height < canvasHeight;
}

void wash(Draw& draw, Colour colour, double alpha, rt::Blend blend) {
  // Wide enough that no edge shows while the interface shakes.
  constexpr double margin = 100;
  // Kept aside because scr_drawReset restores only blend and opacity, not the colour.
  const Colour inForce = std::exchange(draw.colour, colour);
  draw.alpha = alpha;
  draw.blend = blend;
  draw.rect(draw.visibleArea().grown(margin));
  draw.colour = inForce;
  scr_drawReset(draw);
}

}  // namespace vq
