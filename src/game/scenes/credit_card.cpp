/*
 * Fades a line of credit text in and out over a scene: contact with the trigger arms the card's
 * start timer, which arms a second timer, and the card's alpha rises while that second one runs
 * and sinks afterwards.
 */
#include "game/scenes/credit_card.h"

#include "game/core/opacity.h"
#include "game/presentation/drawing.h"

namespace vq {

void drawCredit(Game& game, Draw& draw, std::string_view text, int wrapWidth, Vec offset) {
  const Vec origin = Vec{game.state.mainWW / 5.0, game.state.mainHH / 4.0} + offset;
  draw.font = game.state.diag_credits_font;
  draw.text(text, origin, {.lineHeight = 48, .wrapWidth = wrapWidth});
  draw.line(origin + Vec{-32, -16}, origin + Vec{-160, 112}, 2);
}

objTitleCredits::objTitleCredits(Game& owner, TextName text) : Object(owner), text_(text) {
  alpha = 0;
  state.titleScreen = true;
  state.hideFilter = false;
}

// The fade has no timeline of its own, so arming the timer again in mid-fade turns it round from
// the present alpha.
void objTitleCredits::step() { alpha = shown_.running() ? fadedIn(alpha, 0.1) : fadedOut(alpha, 0.1); }

void objTitleCredits::drawOverlay(Draw& draw) {
  if (!rt::greater(alpha, 0)) return;
  const std::string text = game.texts[text_];
  const int wrapWidth = state.mainWW * 3 / 4;
  scr_smoothFonts(game, draw);
  draw.alpha = alpha;
  // A shadow keeps the words readable against the sunset.
  draw.colour = rt::black;
  drawCredit(game, draw, text, wrapWidth, {2, 2});
  draw.colour = rt::white;
  drawCredit(game, draw, text, wrapWidth);
  draw.alpha = 1;
  draw.smooth = false;
}

// The trigger goes after one contact, even when the room holds no card.
void objCreditTrigger::contact(rt::Instance&) {
  if (auto* card = world.find<objTitleCredits>()) card->start.arm(2_ticks);
  remove();
}

}  // namespace vq
