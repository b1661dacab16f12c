/*
 * Shows an owner's talk page by page and moves it through open, closing and none in the shared
 * state. While it is open, step takes presses: the first completes a page still being typed, the
 * next turns it, and a finished question brings up the answers, whose choice comes back through
 * answer. New text goes through show, which restarts the typing. Before each later block the talk
 * is written afresh, so block numbers must stay stable between readings. Closing tells the owner
 * twice: textClosing as the fade begins and textClosed once control is back.
 */
#include "game/dialogue/text_box.h"

#include <algorithm>
#include <utility>

#include "game/control/controller.h"
#include "game/core/depths.h"
#include "game/core/opacity.h"
#include "game/dialogue/ai_panel.h"
#include "game/dialogue/answer_box.h"
#include "game/dialogue/label_strip.h"
#include "game/dialogue/pad_feedback.h"
#include "game/dialogue/page_shake.h"
#include "game/dialogue/panels.h"
#include "game/player/glyphs.h"
#include "game/player/input.h"
#include "runtime/text_layout.h"

namespace vq {
namespace {

/// A page as short as this would be over before it was seen, so it waits for a press.
constexpr int shortPage = 8;

constexpr Rect panel = Rect::between({301, State::guiTL}, {State::guiTTR, State::guiBM + 1});
constexpr Vec arrowPosition{State::guiTL + 230, State::guiTL + 110};
constexpr Vec textPosition{State::guiTL + 268, State::guiTL + 24};

}  // namespace

objTextBox::objTextBox(Game& owner, Talker& talker) : Object(owner), owner_(talker) {
  depth = depths::textBox;
  alpha = 0;
}

void objTextBox::create() {
  state.textBox = TextBox::open;
  state.xPressed = true;
  owner_->stopPlayer ? state.holds.take(Hold::text) : state.holds.release(Hold::text);
  readTalk();
  show(block().pages.front(), {});
  // show has just armed this timer for 2 ticks; the first page gets 4.
  present_.arm(4_ticks);
  game.playEffect("sndTermText"_snd);
  if (auto* pad = world.find<PadFeedback>()) pad->textOpened();
  game.log("diag_textbox(): object '{}' is showing text '{}' (pgCount={}) in room {}", owner_->globSet.name(),
           page_.text, block().pages.size(), nameOf(game.room()));
}

void objTextBox::readTalk() {
  Talk talk = owner_->talk();
  blocks_ = std::move(talk.blocks);
  allowLoop_ = talk.allowLoop;
}

bool objTextBox::listening() const {
  return state.textBox == TextBox::open && rt::equal(alpha, 1) && !latch_.running() &&
         !world.exists<objAnswers>() && !state.keyboardUp();
}

// The tests follow one another without else, so a box closed by its last page starts to fade in
// the same step, and one that has faded out finishes in that step too. An owner that has gone
// closes the text, which is why stepOpen can use owner_ unchecked.
void objTextBox::step() {
  if (!owner_) closeText(game);
  if (state.textBox == TextBox::open) stepOpen();
  if (state.textBox == TextBox::closing) stepClosing();
  if (state.textBox == TextBox::none) finish();
}

void objTextBox::stepOpen() {
  alpha = fadedIn(alpha);
  // Repeated at each step, so a change of stopPlayer in the middle of a talk takes effect.
  owner_->stopPlayer ? state.holds.take(Hold::text) : state.holds.release(Hold::text);
  const bool pressed = GetPush(game);
  if (pressed) glyphPressed_.arm(4_ticks);
  if (CheckForTap(game) == Tap::primary) state.tapTaken = true;

  // Once a question is complete, presses no longer reach confirm, and the talk goes on through
  // answer. While it is still being typed, a press completes it like any other page.
  if (onQuestion() && pageComplete()) {
    if (!world.exists<objAnswers>()) game.spawn<objAnswers>(*this, block().answers);
  } else if (pressed && listening()) {
    confirm();
  }
}

void objTextBox::confirm() {
  // For 14 ticks listening() is false, so further presses neither skip nor turn a page.
  latch_.arm(14_ticks);
  if (pageComplete()) {
    game.playEffect("sndButtonX"_snd);
    advance();
  } else {
    typed_skip = Typing::skipped;
    typed_letters = length_;
    skip_.arm(7_ticks);
  }
}

void objTextBox::advance() {
  if (auto* pad = world.find<PadFeedback>()) pad->pageTurned();
  if (!replyTo_ && !onLastPage()) return turnTo(block().pages[++pgCur]);

  // In a menu circle leads to the other of the two blocks and anything else ends the talk: with
  // blocks 0, 1 and 2, circle goes from 1 to 2 and from 2 back to 1. Outside a menu the last block
  // ends it.
  if (inMenu() ? replyTo_ != Choice::circle : onLastBlock()) return closeText(game);
  enterBlock(onLastBlock() ? blkCur - 1 : blkCur + 1);
}

void objTextBox::enterBlock(std::size_t index) {
  readTalk();
  // The new reading may have fewer blocks than the last; if the one wanted is gone, the text
  // closes. Talker::talk returns at least one block, so size() - 1 cannot wrap round.
  blkCur = std::min(index, blocks_.size() - 1);
  if (blkCur != index) return closeText(game);
  pgCur = 0;
  replyTo_.reset();
  turnTo(block().pages.front());
}

std::optional<int> objTextBox::valueOf(Choice choice) const {
  constexpr int secondMenuPage[] = {4, 5, 3};
  // Answers given ahead of the menu have no value, and takeAnswer then leaves the key alone.
  if (allowLoop_ && !inMenu()) return std::nullopt;
  return allowLoop_ && onLastBlock() ? secondMenuPage[slotOf(choice)] : static_cast<int>(choice);
}

void objTextBox::answer(Choice choice) {
  if (!owner_) return;
  const Answer taken = block().answers[slotOf(choice)];
  // Set before the owner is told and before advance, which reads it to tell a finished reply from
  // a page and to steer the menu.
  replyTo_ = choice;
  game.playEffect("sndTermText"_snd);
  if (auto* face = world.find<objAIFace>(); face && taken.emote) face->react(*taken.emote);
  if (auto* pad = world.find<PadFeedback>())
    pad->answerTaken(choice, taken.emote);
  else if (taken.emote)
    after(10_ticks, [this, sound = AIemotes[indexOf(*taken.emote)]] { game.playEffect(sound); });

  owner_->takeAnswer(choice, valueOf(choice));
  // The owner may have closed or removed the text in its answered hook; then neither the reply nor
  // the next page may come up.
  if (removed() || state.textBox != TextBox::open) return;
  if (taken.reply.text.empty())
    advance();
  else
    show(taken.reply, 7_ticks);
}

// Dropped if a page has only just turned. pgCur does not move, so the talk keeps its place.
void objTextBox::interject(Line line) {
  if (!turn_.running()) turnTo(std::move(line));
}

void objTextBox::turnTo(Line line) {
  game.playEffect("sndTermText"_snd);
  show(std::move(line), 9_ticks);
}

void objTextBox::show(Line line, Frames pause) {
  page_ = std::move(line);
  state.stringMe = page_.text;
  // Counted in characters, because typed_letters is compared with it and limits what is drawn.
  length_ = rt::countCharacters(page_.text);
  typed_letters = 0;
  typed_skip = Typing::running;
  skip_.cancel();
  turn_.arm(pause);
  present_.arm(2_ticks);
}

void objTextBox::presentPage() {
  if (owner_) owner_->pageShown(page_);
  if (!page_.shake) return;
  constexpr Sound cries[] = {"sndAIemote_curious"_snd, "sndAIemote_what"_snd, "sndAIemote_dontUnd"_snd};
  // Picked once, so that the mixer and the pad get the same cry.
  const Sound cry = game.random.pick(cries);
  game.ensure<objDiagFX_shake>();
  game.playEffect(cry);
  if (auto* pad = world.find<PadFeedback>()) pad->pageShaken(cry);
}

void objTextBox::endStep() {
  if (state.textBox != TextBox::open || typed_skip != Typing::running) return;
  if (typing()) ++typed_letters;
  // A page of 9 characters completes at its ninth; one of 8 stays at running until confirm marks
  // it as skipped.
  if (typed_letters == length_ && length_ > shortPage) typed_skip = Typing::complete;
}

void objTextBox::stepClosing() {
  // The exchange lets textClosing through on the first step of the fade only.
  if (!std::exchange(recorded_, true) && owner_) owner_->textClosing();
  alpha = fadedOut(alpha);
  if (rt::less(alpha, 0.2)) state.textBox = TextBox::none;
}

// The hold is released before textClosed, so that an owner can block control again there without
// this release undoing it.
void objTextBox::finish() {
  if (removed()) return;
  remove();
  state.holds.release(Hold::text);
  labelStrip(game).release();
  if (owner_) owner_->textClosed();
}

// Also covers a box taken away by dropText, which never reaches finish. closeText is needed for
// the answer box, which it sets fading; the closing state it gives the text is replaced by none.
void objTextBox::destroy() {
  closeText(game);
  state.holds.release(Hold::text);
  state.textBox = TextBox::none;
  if (auto* face = world.find<objAIFace>()) face->rest();
  if (auto* controller = world.find<objCTRL>()) controller->releaseConfirm.arm(15_ticks);
}

void objTextBox::roomEnd() {
  state.textBox = TextBox::none;
  state.holds.release(Hold::text);
}

void objTextBox::drawOverlay(Draw& draw) {
  if (state.trailerMode) return;
  // The panel comes up solid in a few ticks, so that the room is not seen through it; the words still wait
  // for the box's own fade.
  draw.alpha = (state.textBox == TextBox::open ? std::min(alpha * 3, 1.0) : alpha) * clearOfCovers(game);
  drawPanel(draw, "sprPanel"_spr, panel);
  drawIcon(draw, "sprAITextBoxArrow"_spr, arrowPosition);
  if (state.termType == TerminalKind::resting && state.answerBox == AnswerBox::none)
    drawGlyph(draw, state, xSpr, {State::guiTTR, State::guiBM}, glyphPressed_.running());

  if (state.textBox == TextBox::open) {
    // The words come up quickly, once the panel is half there.
    draw.alpha = std::clamp((alpha - 0.45) * 5, 0.0, 1.0) * clearOfCovers(game);
    draw.font = state.diag_font;
    draw.colour = cMain1;
    draw.text(page_.text, textPosition, {.lineHeight = 42, .wrapWidth = pageWidth, .shown = typed_letters});
  }
  draw.alpha = 1;
}

}  // namespace vq
