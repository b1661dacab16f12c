/*
 * Draws the saving or loading sign in the bottom right corner and, above it when both show, a
 * timed notice. drawOverlayEnd lays both out upward and leftward from that corner. tellPlayer
 * hands a notice to the object, which shows it until its timer runs out. Fonts are set before
 * anything is measured, since text widths depend on the font in force.
 */
#include "game/save/indicator.h"

#include <utility>

#include "runtime/text_layout.h"

namespace vq {
namespace {

constexpr double edge = 2;
constexpr double margin = 16;
constexpr double reelScale = 3;
constexpr double reelRoom = 60;
constexpr double reelTurn = 0.5;  ///< Frames of the reel for each character typed.
constexpr int noticeWidth = 760;

}  // namespace

void drawSignBox(Draw& draw, Rect box) {
  draw.colour = rt::black;
  draw.rect(box);
  draw.colour = cMain1;
  draw.outline(box, edge);
}

double TypedSign::width(const Draw& draw, const std::string& text) { return reelRoom + draw.textWidth(text); }

void TypedSign::draw(Draw& draw, const std::string& text, Vec corner) {
  typed_ += perTick(0.5);
  // Starts over when the whole text has been typed; an empty text keeps typed_ at 0.
  if (!rt::less(typed_, rt::countCharacters(text))) typed_ = 0;

  drawSignBox(draw, {corner.x, corner.y, width(draw, text), height});
  draw.sprite("spr_ui_saveReel"_spr, corner + Vec{reelRoom / 2, height / 2},
              {.frame = typed_ / reelTurn, .scale = {reelScale, reelScale}});
  draw.text(text, corner + Vec{reelRoom, height / 2},
            {.vertical = rt::Align::centre, .shown = static_cast<int>(typed_)});
}

objGUISaveLoad::objGUISaveLoad(Game& owner) : Object(owner) { persistent = alwaysActive = true; }

void objGUISaveLoad::tell(TextName notice, std::string detail) {
  notice_ = notice;
  detail_ = std::move(detail);
  noticeShown_.arm(noticeTime);
}

void objGUISaveLoad::drawOverlayEnd(Draw& draw) {
  Vec foot{static_cast<double>(state.guiTR), static_cast<double>(state.guiBL)};
  if (state.showSaveUI || state.showLoadUI) {
    // Saving wins if both flags are set.
    const std::string text = game.texts[state.showSaveUI ? "ui_txt_saving"_txt : "ui_txt_loading"_txt];
    draw.alpha = 1;
    draw.font = state.diag_font;
    sign_.draw(draw, text, foot - Vec{TypedSign::width(draw, text), TypedSign::height});
    // Moves the notice up by 56 + 16 = 72, clear of the sign.
    foot.y -= TypedSign::height + margin;
  }
  if (noticeShown_.running()) drawNotice(draw, foot);
}

void objGUISaveLoad::drawNotice(Draw& draw, Vec foot) {
  draw.alpha = 1;
  draw.font = "fontSmall"_font;
  const std::string text = game.texts[notice_] + (detail_.empty() ? "" : "#" + detail_);
  const rt::FontInfo& font = game.host.catalog[draw.font];
  // Lines are counted with the same font and width as the drawing uses, so that the box fits the
  // wrapped text. Three lines of height 10 give a box 30 + 32 = 62 high.
  const auto lines = static_cast<double>(rt::breakLines(font, text, noticeWidth).size());
  const Vec size{draw.textWidth(text, noticeWidth) + 2 * margin, lines * font.height + 2 * margin};
  const Rect box = Rect::between(foot - size, foot);
  drawSignBox(draw, box);
  draw.text(text, box.grown(-margin).corner(), {.wrapWidth = noticeWidth});
}

void tellPlayer(Game& game, TextName notice, std::string detail) {
  game.ensure<objGUISaveLoad>().tell(notice, std::move(detail));
}

}  // namespace vq
