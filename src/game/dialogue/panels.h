#pragma once

#include <string_view>
#include "game/core/game.h"

namespace vq {

/// The interface's pictures are drawn at this many canvas pixels to the pixel.
inline constexpr double interfaceScale = 3;

/// Stretches a sprite of nine slices over an area, at the opacity in force.
void drawPanel(Draw& draw, Sprite slices, Rect area, Colour tint = rt::white);
/// An interface picture at its scale, at the opacity in force.
void drawIcon(Draw& draw, Sprite icon, Vec position, double frame = 0, Colour tint = rt::white);

/// How far the screen is clear of a fade to black or white: the panels fade out ahead of it, so that their
/// white edges are never left standing as outlines on a covered screen.
double clearOfCovers(Game& game);

/// The room to leave for a text in the font in force: so much a character, or what it takes if that is more.
int roomFor(Draw& draw, std::string_view text, int perCharacter);

}  // namespace vq
