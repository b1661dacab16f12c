#pragma once

#include "game/core/game.h"

// The frame that all full-screen text cards share. Call these from an overlay pass, before the text.

namespace vq {

/// How far the corner marks and the corner buttons stand in from the edges of the canvas.
inline constexpr double cornerInset = 120;

/// A mark in each corner, always opaque: black in the ending with a companion, otherwise white.
void gui_plusborders(const Game& game, Draw& draw);

// Thin white diagonals. The first two leave `alpha` in force; the third takes the opacity it finds.
void gui_bgLines1(Draw& draw, double alpha);
void gui_bgLines1a(Draw& draw, double alpha);
void gui_bgLines2(Draw& draw);

}  // namespace vq
