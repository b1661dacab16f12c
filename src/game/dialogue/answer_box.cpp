/*
 * Shows the answers to a question, takes one by key, pad or pointer, and passes it to the dialogue
 * box. Progress lives in the shared state.answerBox, which runs from open through fading and faded
 * to none. step drives the fades, the linger_ timer makes the last change, and the object removes
 * itself on the step that finds none. The drawing and the pointer both get their places from area.
 */
#include "game/dialogue/answer_box.h"

#include <utility>

#include "game/core/depths.h"
#include "game/core/opacity.h"
#include "game/dialogue/named_triggers.h"
#include "game/dialogue/pad_feedback.h"
#include "game/dialogue/panels.h"
#include "game/player/glyphs.h"
#include "game/player/input.h"

namespace vq {
namespace {

constexpr double boxW = 430;
constexpr double boxH = 76;

struct Button {
  KeyPair keys;
  GlyphTable glyphs;
  Sound sound;
};
// Indexed by slotOf(choice), like padButtons in readButtons, so the two lists must keep the same
// order.
constexpr Button buttons[] = {{sqKey, sqSpr, "sndButtonSq"_snd},
                              {trKey, trSpr, "sndButtonTri"_snd},
                              {crKey, crSpr, "sndButtonCirc"_snd}};

}  // namespace

objAnswers::objAnswers(Game& owner, objTextBox& box, Answers answers)
    : Object(owner), box_(box), answers_(std::move(answers)) {
  depth = depths::answers;
  alpha = 0;
}

void objAnswers::create() { state.answerBox = AnswerBox::open; }
// The value is shared and outlives this object, so it is put back here in case the room ends
// before the fade and the timer have done so.
void objAnswers::roomEnd() { state.answerBox = AnswerBox::none; }

// Answers that are neither offered nor heard take no space, and those below move up. If the second
// of three is such a one, the third starts at guiTL + 76, and asking for the second gives an empty
// box.
Rect objAnswers::area(Choice choice) const {
  double top = State::guiTL;
  for (const Choice each : allChoices) {
    if (!(*this)[each].offered() && !(*this)[each].heard) continue;
    if (each == choice) return {State::guiTTR, top, boxW, boxH};
    top += boxH;
  }
  return {};
}

void objAnswers::step() {
  // Closes the answers when the dialogue box has gone or is no longer open, even with nothing
  // chosen.
  if (state.answerBox == AnswerBox::open && (!box_ || state.textBox != TextBox::open))
    state.answerBox = AnswerBox::fading;

  if (state.answerBox == AnswerBox::open) {
    alpha = fadedIn(alpha, 0.5);
    // The pointer is read even when a button decides, because the call also keeps hovered_ and
    // pressed_ up to date. If both give a choice in one step, the button wins.
    const std::optional<Choice> clicked = readPointer();
    const std::optional<Choice> pushed = readButtons();
    if (pushed || clicked) take(pushed ? *pushed : *clicked);
  }
  // Not an else: a choice taken above starts to fade in the same step.
  if (state.answerBox == AnswerBox::fading) {
    alpha = fadedOut(alpha, 0.1);
    if (rt::equal(alpha, 0)) {
      state.answerBox = AnswerBox::faded;
      linger_.arm(16_ticks);
    }
  }
  if (state.answerBox == AnswerBox::none) {
    if (auto* pad = world.find<PadFeedback>()) pad->answersGone();
    remove();
  }
}

std::optional<Choice> objAnswers::readButtons() const {
  const rt::PadButton padButtons[] = {sqButton, trButton, state.crButton};
  for (const Choice choice : allChoices) {
    const bool key = keysAllowed(state) && buttons[slotOf(choice)].keys.pressed(game.input);
    const bool pad = padAllowed(state) && game.pad()[padButtons[slotOf(choice)]].pressed;
    // The first offered choice in the order of allChoices wins when several are pressed at once.
    if ((key || pad) && (*this)[choice].offered()) return choice;
  }
  return std::nullopt;
}

std::optional<Choice> objAnswers::readPointer() {
  const rt::Pointer& pointer = game.input.pointer();
  hovered_.reset();
  for (const Choice choice : allChoices)
    if ((*this)[choice].offered() && area(choice).contains(pointer.position)) hovered_ = choice;

  if (pointer.primary().pressed) pressed_ = hovered_;
  if (!pointer.primary().released) return std::nullopt;
  // A click counts when press and release fall on the same answer. Pressing one and letting go
  // over another, or over none, gives nothing, and the release forgets the press either way.
  return std::exchange(pressed_, std::nullopt) == hovered_ ? hovered_ : std::nullopt;
}

void objAnswers::take(Choice choice) {
  // Kept through the fade, so the taken answer goes on looking pressed; readPointer, which would
  // change it, runs only while the answers are open.
  pressed_ = choice;
  hovered_.reset();
  state.answerBox = AnswerBox::fading;
  progress.set("cla_trHowToAnswer"_key);
  game.playEffect((*this)[choice].item ? "sndScanDone"_snd : buttons[slotOf(choice)].sound);
  box_->answer(choice);
}

void objAnswers::drawOverlay(Draw& draw) {
  if (state.trailerMode || rt::equal(alpha, 0)) return;
  draw.alpha = alpha * clearOfCovers(game);
  draw.font = state.diag_font;
  drawPanel(draw, "sprPanel"_spr,
            Rect::between({State::guiTTR, State::guiTL}, {state.guiTR * 1.0, State::guiBM + 1}));
  for (const Choice choice : allChoices) drawEntry(draw, choice);
  if (!progress.done("cla_trHowToAnswer"_key)) drawHowTo(draw);
  draw.alpha = 1;
}

/// Under the first question of the game: how to answer, for the controls in the player's hands.
void objAnswers::drawHowTo(Draw& draw) const {
  constexpr int margin = 14;
  constexpr int lineHeight = 42;
  const std::string words = game.texts.at("ui_txt_howToAnswer"_txt, controlsColumn(game));
  // Counted with the same width that the text is wrapped to below, 430 - 28 = 402, or the box
  // would not fit its words. Three lines give a height of 3 * 42 + 28 - 10 = 144.
  const int lines = draw.lineCount(words, static_cast<int>(boxW) - 2 * margin);
  const Rect box{State::guiTTR, State::guiBM + 12.0, boxW, lines * lineHeight + 2.0 * margin - 10};
  drawPanel(draw, "sprPanel"_spr, box);
  draw.colour = cMain1;
  draw.text(words, {box.x + margin, box.y + margin - 5},
            {.lineHeight = lineHeight, .wrapWidth = static_cast<int>(boxW) - 2 * margin});
}

void objAnswers::drawEntry(Draw& draw, Choice choice) const {
  const Answer& answer = (*this)[choice];
  Rect box = area(choice);
  if (box.empty()) return;
  // Taken before the box grows by 2, so text and glyph stay centred on the 76-pixel place.
  const Vec middle = box.centre();
  // Neighbours share an edge.
  box.height += 2;

  const bool pressed = pressed_ == choice;
  const Sprite look = pressed              ? "sprPanelPressed"_spr
                      : hovered_ == choice ? "sprPanelHover"_spr
                                           : "sprPanel"_spr;
  drawPanel(draw, look, box);
  // Heard outranks pressed for the colour, while the panel above puts pressed before hovered.
  draw.colour = answer.heard ? cGr : pressed ? rt::black : cMain1;
  drawIcon(draw, "sprAnswerMark"_spr, {box.right() - 9, box.y + 9}, 0, draw.colour);
  draw.text(answer.heard ? game.texts["ui_txt_ansDone"_txt] : answer.text, middle,
            {.horizontal = rt::Align::centre, .vertical = rt::Align::centre, .lineHeight = 32});
  // A heard answer shows no button, and touch has none to show.
  if (!answer.heard && !CheckIfInputIsTouch(game))
    drawGlyph(draw, state, buttons[slotOf(choice)].glyphs, {box.x, middle.y}, pressed);
}

}  // namespace vq
