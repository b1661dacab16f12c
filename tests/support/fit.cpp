#include "support/fit.h"

#include "game/dialogue/text_box.h"
#include "runtime/text_layout.h"

namespace vq::test {
namespace {

/// Between the button's glyph and the mark in the far corner.
constexpr int answerWidth = 370;
/// The strip's padding, and the button that is shown after it.
constexpr int labelTrimmings = 160;

std::ptrdiff_t linesOf(const Game& game, std::string_view text, int width) {
  return std::ssize(rt::breakLines(game.host.catalog[game.state.diag_font], text, width));
}

}  // namespace

bool fitsPage(const Game& game, std::string_view text) {
  return linesOf(game, text, objTextBox::pageWidth) <= objTextBox::pageLines;
}

bool fitsAnswer(const Game& game, std::string_view text) { return linesOf(game, text, answerWidth) == 1; }

bool fitsLabel(const Game& game, std::string_view text) {
  return linesOf(game, text, game.state.guiTR - State::guiTL - labelTrimmings) == 1;
}

}  // namespace vq::test
