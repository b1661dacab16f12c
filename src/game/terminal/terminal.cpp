/*
 * Puts up the frame behind the keyboards and the message, and moves the shared terminal state
 * through opening, open, closing and closed. The keyboard's pieces follow that state. Closing is a
 * request: scrTerminalClose sets the state, and the frame's step then fades out, resets it and
 * removes the object. The hold on the player starts with the frame and ends with it, except after
 * an accepted entry, when cc_force keeps it.
 */
#include "game/terminal/terminal.h"

#include "game/core/depths.h"
#include "game/core/markers.h"
#include "game/core/opacity.h"
#include "game/dialogue/panels.h"
#include "game/dialogue/talker.h"
#include "game/player/glyphs.h"
#include "game/player/input.h"
#include "game/terminal/keyboard.h"

namespace vq {
namespace {

constexpr double panelMargin = 12;
constexpr Colour ruleColour{38, 104, 112};

/// The pad's table, with another key for those who type.
constexpr GlyphTable withKey(GlyphTable table, Sprite key) {
  table[indexOf(GlyphSet::pc)] = key;
  return table;
}

struct Instruction {
  GlyphTable glyphs;
  TextName text;
  double y;  ///< Below the dialogue band.
};

constexpr Instruction typeRow{withKey(entSpr, "spr_ui_key_letters_pc"_spr), "ui_trm_inst1"_txt, 430};
constexpr Instruction eraseRow{withKey(sqSpr, "spr_ui_key_backspace_pc"_spr), "ui_trm_inst2"_txt, 510};
constexpr Instruction exitRow{backSpr, "ui_trm_inst3"_txt, 585};
constexpr Instruction confirmRow{withKey(scanSpr, "spr_ui_key_enter_pc"_spr), "ui_trm_inst4"_txt, 660};
// On touch this is the single row shown, so it takes the place of the confirm row.
constexpr Instruction touchExitRow{exitRow.glyphs, exitRow.text, confirmRow.y};

void drawRule(Draw& draw, Rect panel, double belowBand) {
  draw.colour = ruleColour;
  draw.rect(
      {panel.x + interfaceScale, State::guiBM + belowBand, panel.width - 2 * interfaceScale, interfaceScale});
}

}  // namespace

objTerminal::objTerminal(Game& owner, TerminalKind kind) : Object(owner), kind_(kind) {
  depth = depths::terminal;
}

void objTerminal::create() {
  state.holds.take(Hold::terminal, Span::rooms);
  state.terminal = Terminal::opening;
  state.termType = kind_;
  after(15_ticks, [this] {
    // The terminal may have begun to close within the 15 ticks, and this timer must not open it
    // again.
    if (state.terminal == Terminal::opening) state.terminal = Terminal::open;
  });
  if (state.keyboardUp()) after(4_ticks, [this] { game.ensure<objTermKeyboard>(); });
}

void objTerminal::step() {
  if (state.terminalUp()) return;
  alpha = fadedOut(alpha);
  // The last fifth of the fade is cut off: at alpha 0.2 the frame still stands, and just below it
  // goes.
  if (!rt::less(alpha, 0.2)) return;
  // Resetting the state here, as at a room's end, also tells the keyboard's pieces to remove
  // themselves.
  roomEnd();
  // After an accepted entry cc_force is set, and the hold outlives the frame.
  if (!state.cc_force) state.holds.release(Hold::terminal);
  remove();
}

void objTerminal::roomEnd() {
  state.terminal = Terminal::closed;
  state.termType = TerminalKind::resting;
}

Rect objTerminal::frameArea() const {
  return Rect::between({State::guiTL, State::guiTL}, {state.guiTR * 1.0, state.guiBL * 1.0});
}

Rect objTerminal::leftPanel() const {
  return Rect::between({State::guiTL, State::guiBM}, {State::guiTTR, state.guiBL * 1.0});
}

Rect objTerminal::rightPanel() const {
  return Rect::between({State::guiTTR, State::guiBM}, {state.guiTR * 1.0, state.guiBL * 1.0});
}

void objTerminal::drawOverlay(Draw& draw) {
  draw.alpha = alpha;
  draw.font = state.diag_font;
  if (kind_ == TerminalKind::message)
    drawMessageFrame(draw);
  else
    drawKeyboardFrame(draw);
  draw.alpha = 1;
}

void objTerminal::drawKeyboardFrame(Draw& draw) const {
  drawPanel(draw, "sprPanel"_spr, frameArea());
  drawPanel(draw, "sprTermScreen"_spr, leftPanel().grown(-panelMargin));
  drawRule(draw, leftPanel().grown(-panelMargin), 605);
  drawBanner(draw, "ui_trm_fla2"_txt);
  drawInstructions(draw);
}

void objTerminal::drawMessageFrame(Draw& draw) const {
  // With a sender to show, the backing panel is drawn in two parts that leave the left side bare.
  // The top one reaches 1 past guiBM, so it overlaps the other and no gap shows.
  if (world.exists<DateMarker>()) {
    // The sender is seen through the left panel.
    drawPanel(draw, "sprPanel"_spr,
              Rect::between(frameArea().corner(), {frameArea().right(), State::guiBM + 1}));
    drawPanel(draw, "sprPanel"_spr, rightPanel());
    drawPanel(draw, "sprTermWindow"_spr, leftPanel());
  } else {
    drawPanel(draw, "sprPanel"_spr, frameArea());
    drawPanel(draw, "sprTermScreen"_spr, leftPanel().grown(-panelMargin));
    draw.sprite("sprTermMail"_spr, leftPanel().centre(),
                {.frame = static_cast<double>(world.frameNumber()) * perTick(0.15),
                 .scale = {State::uuDif, State::uuDif}});
  }
  // The banner draws its own screen over the right panel, so it must follow the panels and precede
  // the leaf.
  drawBanner(draw, "ui_trm_fla1"_txt);
  draw.sprite("sprTermLeaf"_spr, {rightPanel().centre().x, State::guiBM + 545},
              {.scale = {State::uuDif, State::uuDif}});
}

void objTerminal::drawBanner(Draw& draw, TextName banner) const {
  const Rect panel = rightPanel().grown(-panelMargin);
  drawPanel(draw, "sprTermScreen"_spr, panel);
  for (const double belowBand : {100, 220, 380}) drawRule(draw, panel, belowBand);
  draw.colour = cMain1;
  draw.text(game.texts[banner], {State::guiTTR + 40, State::guiBM + 40},
            {.lineHeight = 40, .wrapWidth = 370});
}

void objTerminal::drawInstructions(Draw& draw) const {
  const auto drawRow = [&](const Instruction& row) {
    // Rows are told apart by their text, so touchExitRow is greyed as well. A name cannot be
    // cancelled, and while the frame is at alpha 0.5 the greyed glyph is drawn at 0.15.
    const bool greyed = row.text == exitRow.text && kind_ == TerminalKind::name;
    draw.alpha = greyed ? alpha * 0.3 : alpha;
    drawGlyph(draw, state, row.glyphs, {State::guiTL + 1430, State::guiBM + row.y});
    draw.alpha = alpha;
    draw.colour = greyed ? cGr : cMain1;
    draw.text(game.texts[row.text], {State::guiTL + 1490, State::guiBM + row.y - 20},
              {.lineHeight = 34, .wrapWidth = 300});
  };
  if (inputInUse(game) == PromptMode::touch) return drawRow(touchExitRow);
  for (const Instruction& row : {typeRow, eraseRow, exitRow, confirmRow}) drawRow(row);
}

void scrTerminal(Game& game, TerminalKind kind) { game.ensure<objTerminal>(kind); }

void scrTerminalClose(Game& game, TerminalClose mode) {
  game.log("scrTerminalClose({}) is running...", static_cast<int>(mode));
  // It takes a frame to turn closing into closed, so without one the state has to be left alone.
  if (game.world.exists<objTerminal>()) game.state.terminal = Terminal::closing;
  closeText(game);
  // The frame reads this when its fade ends, to decide whether the player's hold is released.
  if (mode == TerminalClose::done) game.state.cc_force = true;
}

}  // namespace vq
