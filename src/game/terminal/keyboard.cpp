/*
 * Draws the keys and gives the keyboard's pieces their common life. While the terminal is opening
 * or open, a piece does its own work; while it closes, the piece fades; after that it removes
 * itself. The picture comes first and brings in the cursor and the entry 7 ticks later. It reads
 * the cursor's key, alpha and answer whenever it draws.
 */
#include "game/terminal/keyboard.h"

#include <string>

#include "game/core/depths.h"
#include "game/core/opacity.h"
#include "game/dialogue/panels.h"
#include "game/terminal/key_cursor.h"
#include "game/terminal/key_entry.h"

namespace vq {
namespace {

constexpr Colour acceptedColour{0, 128, 0};
constexpr Colour refusedColour{255, 0, 0};
constexpr Colour unusedKeyTint{110, 110, 110};

void drawLegend(Draw& draw, const KeyCap& cap, Colour colour) {
  // The face of a key is above its skirt.
  const Vec middle = cap.area.centre() - Vec{0, interfaceScale};
  draw.colour = colour;
  // These two codes have no printable character, so an icon takes the legend's place.
  if (cap.code == backKey || cap.code == menuKey)
    drawIcon(draw, "sprTermKeyMarks"_spr, middle, cap.code == menuKey, colour);
  else
    draw.text(std::string(1, static_cast<char>(cap.code)), middle,
              {.horizontal = rt::Align::centre, .vertical = rt::Align::centre});
}

Colour colourOf(Verdict verdict) {
  return verdict == Verdict::accepted ? acceptedColour : verdict == Verdict::refused ? refusedColour : cMain1;
}

}  // namespace

TerminalPiece::TerminalPiece(Game& owner) : Object(owner) { depth = depths::keyboard; }

void TerminalPiece::step() {
  if (state.terminalUp())
    work();
  else if (state.terminal == Terminal::closing)
    alpha = fadedOut(alpha);
  else
    remove();
}

void objTermKeyboard::create() {
  alpha = 0;
  game.playEffect("sndTermBootUp"_snd);
  // The inner ensure runs first, because the entry is built around the cursor.
  after(7_ticks, [this] { game.ensure<objTermKeyEntry>(game.ensure<objTermKeyHilight>()); });
}

void objTermKeyboard::work() { alpha = fadedIn(alpha); }

void objTermKeyboard::drawOverlay(Draw& draw) {
  const objTermKeyHilight* cursor = world.find<objTermKeyHilight>();
  draw.font = state.diag_font;
  for (const KeyCap& cap : keyCaps()) {
    const bool accepted = keyAccepted(cap.code, state.termType);
    // Zero for every key but the cursor's, and for that one too until the cursor exists.
    const double lit = cursor && &cursor->key() == &cap ? cursor->alpha : 0;
    draw.alpha = alpha;
    drawPanel(draw, "sprTermKey"_spr, cap.area, accepted ? rt::white : unusedKeyTint);
    if (lit > 0) {
      draw.alpha = lit;
      drawPanel(draw, "sprTermKeyLit"_spr, cap.area, colourOf(cursor->answer()));
      draw.alpha = alpha;
    }
    // The legend turns black on a key lit past half; at 0.4 it still has its usual colour.
    drawLegend(draw, cap, lit > 0.5 ? rt::black : accepted ? cMain1 : cGr);
  }
  draw.alpha = 1;
}

}  // namespace vq
