/*
 * Draws the corner marks and the thin diagonals of full-screen cards, placing them by the visible
 * canvas so that they follow its size.
 */
#include "game/ui/cards.h"

namespace vq {
namespace {

/// Falls to the left from a share of the canvas's width.
void diagonal(Draw& draw, double across) {
  // Equal parts left and down make a 45 degree stroke of fixed length, whatever the canvas size.
  constexpr Vec stroke{-674, 674};
  const Rect canvas = draw.visibleArea();
  const Vec start{canvas.width * across, canvas.height * 0.08};
  draw.colour = rt::white;
  draw.line(start, start + stroke, 2);
}

}  // namespace

void gui_plusborders(const Game& game, Draw& draw) {
  // Growing by a negative amount pulls all four edges inward.
  const Rect frame = draw.visibleArea().grown(-cornerInset);
  const Colour colour = game.state.whichEnd == Ending::quibri ? rt::black : rt::white;
  for (const double y : {frame.y, frame.bottom()})
    for (const double x : {frame.x, frame.right()})
      draw.sprite("spr_gui_menuPlus"_spr, {x, y}, {.tint = colour, .alpha = 1});
}

void gui_bgLines1(Draw& draw, double alpha) {
  draw.alpha = alpha;
  diagonal(draw, 0.5);
}

void gui_bgLines1a(Draw& draw, double alpha) {
  draw.alpha = alpha;
  diagonal(draw, 0.67);
}

void gui_bgLines2(Draw& draw) {
  diagonal(draw, 0.5);
  diagonal(draw, 0.81);
}

}  // namespace vq
