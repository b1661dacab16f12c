/*
 * Holds the button pictures for each action and draws the one that fits the device in use.
 * `drawGlyph` indexes a table with `state.ui`, which the input check sets, so the entries of a
 * table must keep the order of `GlyphSet`. The picture is looked up at each draw, so a prompt
 * follows a change of device by itself.
 */
#pragma once

#include <array>

#include "game/core/game.h"

namespace vq {

/// The button picture of one action, for each glyph set. Unset where a set has none.
using GlyphTable = std::array<Sprite, 5>;

// Only four entries are given, so the fifth is an empty `Sprite` and nothing is drawn for that
// set.
inline constexpr GlyphTable sqSpr{"spr_ui_answerGlyph_01_pc"_spr, "spr_ui_button_x"_spr,
                                  "spr_ui_button_square"_spr, "spr_ui_button_y"_spr};
inline constexpr GlyphTable trSpr{"spr_ui_answerGlyph_02_pc"_spr, "spr_ui_button_y"_spr,
                                  "spr_ui_button_triangle"_spr, "spr_ui_button_x"_spr};
inline constexpr GlyphTable crSpr{"spr_ui_answerGlyph_03_pc"_spr, "spr_ui_button_b"_spr,
                                  "spr_ui_button_circle"_spr, "spr_ui_button_b"_spr};
// The second and fourth entries both show the letter A, although `Input_SetPad` moves `xButton`
// from `face1` to `face2` for the Switch family.
inline constexpr GlyphTable xSpr{"spr_ui_key_space_pc"_spr, "spr_ui_button_a"_spr, "spr_ui_button_cross"_spr,
                                 "spr_ui_button_a"_spr, "sprAIButtonTap"_spr};
inline constexpr GlyphTable scanSpr{"spr_ui_key_space_pc"_spr, "spr_ui_button_rt"_spr, "spr_ui_button_r2"_spr,
                                    "spr_ui_button_zr"_spr};
inline constexpr GlyphTable leftTrigSpr{"spr_ui_key_escape_pc"_spr, "spr_ui_button_lt"_spr,
                                        "spr_ui_button_l2"_spr, "spr_ui_button_zl"_spr};
inline constexpr GlyphTable entSpr{"spr_ui_key_enter_pc"_spr, "spr_ui_button_a"_spr,
                                   "spr_ui_button_cross"_spr, "spr_ui_button_a"_spr, "sprAIButtonTap"_spr};
inline constexpr GlyphTable canSpr{"spr_ui_key_backspace_pc"_spr, "spr_ui_button_x"_spr,
                                   "spr_ui_button_triangle"_spr, "spr_ui_button_y"_spr,
                                   "sprAIButtonBack"_spr};
inline constexpr GlyphTable backSpr{"spr_ui_key_escape_pc"_spr, "spr_ui_button_b"_spr,
                                    "spr_ui_button_circle"_spr, "spr_ui_button_b"_spr, "sprAIButtonBack"_spr};
inline constexpr GlyphTable delSpr{"spr_ui_key_backspace_pc"_spr, "spr_ui_button_y"_spr,
                                   "spr_ui_button_triangle"_spr, "spr_ui_button_x"_spr};

/// Canvas pixels to a pixel of a glyph.
inline constexpr double glyphScale = 3;

/// Draws the glyph of the set in use, centred on a canvas point, at the opacity in force.
inline void drawGlyph(Draw& draw, const InputState& state, const GlyphTable& table, Vec centre,
                      bool pressed = false) {
  // Frame 1 shows the glyph held down and frame 0 at rest.
  if (const Sprite glyph = table[indexOf(state.ui)])
    draw.sprite(glyph, centre, {.frame = pressed ? 1.0 : 0.0, .scale = {glyphScale, glyphScale}});
}

}  // namespace vq
