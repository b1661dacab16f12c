/*
 * Repaints the room's visible figures in the light of the current sky. They are gathered on a
 * surface of their own, which then goes over the view through a shader.
 */
#include "game/dates/lighting.h"

#include <algorithm>

namespace vq::dates {
namespace {

constexpr int lightDepth = -1010;  ///< Just in front of the blinks.
constexpr int figuresSurface = 3;  ///< The lower ones are the world's and the screen filter's.

std::vector<float> channels(Colour colour) {
  // Brings the channels to the range 0 to 1: 255 becomes 1 and 51 becomes 0.2.
  constexpr float full = 255;
  return {colour.red / full, colour.green / full, colour.blue / full};
}

}  // namespace

objDateLight::objDateLight(Game& owner, Lighting lighting) : Object(owner), lighting_(lighting) {
  depth = lightDepth;
}

void objDateLight::draw(Draw& draw) {
  std::vector<Figure*> figures = world.all<Figure>();
  // The greatest depth is painted first, so blinks at -1005 land on top of their faces.
  std::ranges::stable_sort(figures, std::greater{}, &Figure::depth);

  const Rect view = draw.visibleArea();
  const rt::Surface cutOut{figuresSurface, game.host.picture.worldSurface().size};
  draw.target(cutOut);
  for (const Figure* figure : figures) {
    if (!figure->visible) continue;
    draw.sprite(figure->sprite, figure->position - view.corner(),
                {.frame = figure->frame, .scale = figure->scale});
  }
  draw.target(std::nullopt);
  draw.surface(cutOut, view,
               rt::ShaderPass{"sh_dateLight"_shader,
                              {{"ambient", channels(lighting_.ambient)}, {"rim", channels(lighting_.rim)}}});
}

}  // namespace vq::dates
