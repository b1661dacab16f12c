/*
 * Keeps and draws the one label strip that things in reach share. They claim it with a name and an
 * action and later release it; step turns that into an opacity, and drawOverlay lays out the
 * panel, the name, the scan meter and the button from it. The name and the claimed flag live in
 * the shared state, the action and both timers here.
 */
#include "game/dialogue/label_strip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "game/core/depths.h"
#include "game/core/fade.h"
#include "game/core/opacity.h"
#include "game/dialogue/panels.h"
#include "game/player/glyphs.h"
#include "game/player/input.h"

namespace vq {
namespace {

constexpr int characterWidth = 23;
constexpr Vec glyphOffset{64, -30};

struct Measurements {
  double paddingLeft;
  double paddingRight;
  double boxHeight;
};

Measurements SetItemLabelMeasurements(Game& game) {
  return CheckIfMobile(game) ? Measurements{24, 18, 80} : Measurements{7, 7, 56};
}

}  // namespace

objItemLabel::objItemLabel(Game& owner) : Object(owner) {
  persistent = true;
  depth = depths::label;
  alpha = 0;
}

void objItemLabel::claim(std::string label, Action action) {
  state.labelOn = true;
  state.labelMe = std::move(label);
  action_ = action;
}

// The name is left in place, because the strip still shows it while it lingers and fades.
void objItemLabel::release(Frames delay) {
  state.labelOn = false;
  action_ = Action::none;
  linger_.arm(delay);
}

void objItemLabel::step() {
  // Done before the press is looked at: once released, the label ignores a press made during the
  // fade.
  if (state.labelOn && world.exists<objFadeOut>()) release(2_ticks);
  if (state.labelOn && GetPush(game)) pressed_.arm(4_ticks);

  // The order sets the priority. A terminal hides the strip at once, a claim shows it in full even
  // if the linger timer is still running, and only when that timer has run out does it fade.
  if (state.terminalUp())
    alpha = 0;
  else if (state.labelOn)
    alpha = 1;
  else if (!linger_.running())
    alpha = fadedOut(alpha);
}

void objItemLabel::roomEnd() {
  // The strip outlives the room, so without this the old name would be carried into the next one.
  release({});
  alpha = 0;
}

void objItemLabel::drawOverlay(Draw& draw) {
  if (state.trailerMode || !rt::greater(alpha, 0)) return;
  const bool scanning = state.scanning == Scan::running;
  const auto [paddingLeft, paddingRight, boxHeight] = SetItemLabelMeasurements(game);
  draw.font = state.diag_font;
  const bool buttons =
      game.build.console() || (CheckIfDesktop(game) && state.forceInputOR != InputOverride::touch);
  const bool offered = state.textBox == TextBox::none && action_ != Action::none;
  // Cuts trailing spaces, which would push the centred name to the left. For "desk  " the last
  // other character is at 3, so 4 are kept. A name of spaces alone, or none, finds nothing, and
  // adding 1 wraps round to a length of 0.
  std::string_view label = std::string_view(state.labelMe).substr(0, state.labelMe.find_last_not_of(' ') + 1);
  // Keys and pads have their button's picture beside the name. The tap button takes two taps, and until
  // the player has once used something with it, the name says so.
  std::string taught;
  if (!buttons && offered && action_ == Action::confirm && !progress.done("cla_trHowToUse"_key)) {
    // The label is only a view, so the text it now points to is declared outside this block and
    // lives until it has been drawn.
    taught = fmt::format("{} - {}", label, game.texts.at("txt_howToUse"_txt, game.build.touch() ? 1 : 0));
    label = taught;
  }
  // The meter is as long as the name that it will reveal, but never too short to be seen running.
  constexpr int shortestMeter = 10 * characterWidth;
  const int width = scanning ? std::max(roomFor(draw, state.scanString, characterWidth), shortestMeter)
                             : roomFor(draw, label, characterWidth);
  // The height is taken off the bottom edge, so the strip stands on the same line at 56 and at 80.
  // At the shortest meter, 230, the panel is 7 + 230 + 7 = 244 wide, or 24 + 230 + 18 = 272 on
  // mobile.
  const Rect box{State::guiTL, state.guiBL - boxHeight, paddingLeft + width + paddingRight, boxHeight};

  draw.alpha = alpha;
  drawPanel(draw, "sprPanel"_spr, box);
  if (scanning) drawMeter(draw, box.grown(-2 * interfaceScale));
  draw.colour = cMain1;
  draw.text(label, box.centre(),
            {.horizontal = rt::Align::centre, .vertical = rt::Align::centre, .lineHeight = 48});

  if (buttons && offered) {
    const bool scan = action_ == Action::scan;
    // The scan button looks pressed for as long as the scan runs, the confirm button for 4 ticks
    // after a press.
    drawGlyph(draw, state, scan ? scanSpr : xSpr, Vec{box.right(), box.bottom()} + glyphOffset,
              scan ? scanning : pressed_.running());
  }
  draw.alpha = 1;
}

// Covers the part still to be scanned, from the right, so the scan colour grows from the left as
// scanVal falls. At 25 in a box 200 wide the cover is 50 wide with a shade of 191. scanVal must
// stay within 0 to 100 for the shade to fit its byte.
void objItemLabel::drawMeter(Draw& draw, Rect box) const {
  const double left = state.scanVal / 100;
  const auto shade = static_cast<std::uint8_t>(255 * (1 - left));
  const double width = std::round(box.width * left);
  draw.colour = cScan;
  draw.rect(box);
  draw.colour = {shade, shade, shade};
  draw.rect({box.right() - width, box.y, width, box.height});
}

}  // namespace vq
