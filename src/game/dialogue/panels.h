#pragma once

#include "game/core/game.h"

namespace vq {

/// The interface's pictures are drawn at this many canvas pixels to the pixel.
inline constexpr double interfaceScale = 3;

/// The layers of the interface, from the back. The menus and the fades are in front of them all.
inline constexpr int labelDepth = -20000;
inline constexpr int terminalDepth = -20010;
inline constexpr int keyboardDepth = -20020;
inline constexpr int aiPanelDepth = -20030;
inline constexpr int textBoxDepth = -20040;
inline constexpr int answersDepth = -20050;

/// Stretches a sprite of nine slices over an area, at the opacity in force.
void drawPanel(Draw& draw, Sprite slices, Rect area, Colour tint = rt::white);
/// An interface picture at its scale, at the opacity in force.
void drawIcon(Draw& draw, Sprite icon, Vec position, double frame = 0, Colour tint = rt::white);

/// An opacity one frame further on its way in or out, at a rate per tick.
double fadedIn(double alpha, double rate = 0.1);
double fadedOut(double alpha, double rate = 0.2);

}  // namespace vq
