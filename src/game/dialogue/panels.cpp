/*
 * Draws the dialogue's panels and pictures and works out their opacity and text room; the drawing
 * functions do not set draw.alpha, so the caller sets it first.
 */
#include "game/dialogue/panels.h"

#include <algorithm>
#include "game/core/fade.h"
#include "runtime/text_layout.h"

namespace vq {

// The corners keep the interface scale, 24 canvas pixels square, and the middle row and column
// take up the rest: a width of 200 gives a middle scale of (200 - 48) / 8 = 19. Below 48 that
// scale turns negative.
void drawPanel(Draw& draw, Sprite slices, Rect area, Colour tint) {
  constexpr double slice = 8;
  constexpr double corner = slice * interfaceScale;
  const double xs[] = {area.x, area.x + corner, area.right() - corner, area.right()};
  const double ys[] = {area.y, area.y + corner, area.bottom() - corner, area.bottom()};
  double frame = 0;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const Vec scale{(xs[column + 1] - xs[column]) / slice, (ys[row + 1] - ys[row]) / slice};
      draw.sprite(slices, {xs[column], ys[row]}, {.frame = frame++, .scale = scale, .tint = tint});
    }
}

void drawIcon(Draw& draw, Sprite icon, Vec position, double frame, Colour tint) {
  draw.sprite(icon, position, {.frame = frame, .scale = {interfaceScale, interfaceScale}, .tint = tint});
}

double clearOfCovers(Game& game) {
  double cover = 0;
  // The strongest fade counts, not the sum: 0.3 and 0.5 leave 0.5 clear.
  for (const CoverFade* fade : game.world.all<CoverFade>()) cover = std::max(cover, fade->alpha);
  return 1 - cover;
}

int roomFor(Draw& draw, std::string_view text, int perCharacter) {
  return std::max(rt::countCharacters(text) * perCharacter, draw.textWidth(text));
}

}  // namespace vq
