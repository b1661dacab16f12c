#include "game/devtools/placeholders.h"

#include <utility>

#include "game/core/fade.h"
#include "game/devtools/debug_tools.h"
#include "game/dialogue/panels.h"
#include "game/player/floor.h"
#include "game/player/glyphs.h"
#include "game/player/input.h"
#include "game/player/player.h"
#include "game/save/indicator.h"
#include "game/ui/cards.h"

namespace vq {

void objDirector::step() {
  if (game.input[rt::keyOf('C')].held) state.holds.take(Hold::developer);
  // Comes after C, so with both keys held the player ends the step free.
  if (game.input[rt::keyOf('D')].held) state.holds.handBackAll();
  // A cue is taken only from ready, so more presses while it is started or running do nothing.
  if (!game.input[rt::Key::numpad1].pressed || cut01 != Cut::ready) return;
  cut01 = Cut::started;
  game.playEffect("sndCutPlay"_snd);
  after(2_ticks, [this] { cut01 = Cut::running; });
}

// On the overlay, as the dialogue font is far too large for the world picture.
void objDraw::drawOverlay(Draw& draw) {
  const auto* nearLine = world.find<objPersLine0>();
  const auto* farLine = world.find<objPersLine1>();
  if (wait_.running() || !game.player) return;
  // A missing line counts as 0.
  const double pers0 = nearLine ? nearLine->position.y : 0;
  const double pers1 = farLine ? farLine->position.y : 0;
  const double area = pers0 - pers1;
  const double py = game.player->position.y - pers1;

  struct Reading {
    std::string_view label;
    double row;  ///< In world pixels from the top of the view.
    double value;
  };
  // PP is how far the player has come from the far line to the near one, in percent: with lines at
  // 100 and 300 and the player at 250, it is 100 * 150 / 200 = 75. Without a positive area it
  // reads 0, which avoids a division by zero.
  const Reading readings[] = {{"PY:", 32, py},       {"PP:", 56, area > 0 ? 100 * py / area : 0},
                              {"AREA:", 72, area},   {"XS:", 86, game.player->scale.y},
                              {"PERS0:", 98, pers0}, {"PERS1:", 112, pers1}};
  draw.font = state.diag_font;
  draw.colour = rt::white;
  for (const auto& [label, row, value] : readings) {
    draw.text(label, Vec{32, row} * State::uuDif);
    draw.text(debugText(value), Vec{128, row} * State::uuDif);
  }
}

void objDebug1::create() {
  // The flag is cleared as it is read, so one skip serves one room start. With debugMode off the
  // exchange is not reached and the flag stays set.
  if (!state.debugMode || !std::exchange(state.debugSkip, false)) return;
  if (!game.player) game.spawnAt<objPlayer>(bedside.point);
}

objFreeTrigger::objFreeTrigger(Game& owner) : Talker(owner) {
  sprite = "sprFreeTrigger"_spr;
  first = [](Talk& talk) { talk.say("Need text").say("still need text"); };
}

void objFreeTrigger::step() {
  // Walking in is enough to open the text. The trigger removes itself once that text closes, so it
  // speaks once.
  if (talking() || state.textBox != TextBox::none || !game.player || !overlaps(*game.player.get())) return;
  frame = 1;
  diag_textbox();
}

void objIntro01::step() {
  if (!GetPush(game)) return;
  state.debugSkip = true;
  state.fadeTo = "cutMorning"_room;
  game.ensure<objFadeOutTitle>();
}

void objIntro01::drawOverlay(Draw& draw) {
  const std::string prompt = game.texts["txt_ui_continue"_txt];
  draw.font = state.diag_font;
  const Rect box{State::guiTL, state.guiBL - TypedSign::height, roomFor(draw, prompt, 23) * 1.0,
                 TypedSign::height};
  gui_plusborders(game, draw);
  gui_bgLines1(draw, 1);
  drawGlyph(draw, state, xSpr, {box.right() + 64, box.centre().y}, game.pad()[state.xButton].held);
  drawSignBox(draw, box);
  // Set again, so the prompt does not depend on the font that the glyph and the sign leave behind.
  draw.font = state.diag_font;
  draw.text(prompt, box.corner() + Vec{7, 5});
  draw.text(game.texts["txt_debug"_txt], {state.mainWW * 0.5, state.mainHH * 0.36},
            {.lineHeight = 48, .wrapWidth = 800});
}

void obj_ui_letterBox_SteamDeck::drawOverlayEnd(Draw& draw) {
  constexpr double strip = 60;
  const Rect canvas = draw.visibleArea();
  draw.alpha = 0.5;
  draw.colour = {148, 178, 0};
  draw.rect({0, 0, canvas.width, strip});
  draw.colour = {203, 42, 211};
  // On a canvas 1200 high this strip starts at 1140, which leaves 1080 between the two.
  draw.rect({0, canvas.height - strip, canvas.width, strip});
  draw.alpha = 1;
}

void objPCMacBeta::drawOverlay(Draw& draw) {
  draw.alpha = 1;
  draw.font = font_debug;
  draw.colour = rt::white;
  draw.text("BETA 1.00 - for test only", {32, state.mainHH - 32.0});
}

}  // namespace vq
