/*
 * Opens the dialogue box for an owner, writes the talk it shows and records the outcome.
 * diag_textbox settles whether this is a re-reading before it spawns the box; the box then calls
 * talk, takeAnswer and textClosing as the reading goes on.
 */
#include "game/dialogue/talker.h"

#include <algorithm>

#include "game/dialogue/text_box.h"

namespace vq {

void Talker::diag_textbox() {
  if (box_) return;
  // While another box is up, the timer calls this method again a frame later, until the way is
  // clear.
  if (world.exists<objTextBox>()) return waitForBox_.arm(1_frames);
  waitForBox_.cancel();
  rereading_ = readBefore();
  whichAns.reset();
  box_ = game.spawn<objTextBox>(*this);
}

Talk Talker::talk() {
  Talk written(game, ownTable());
  compose(written);
  std::erase_if(written.blocks, [](const Block& block) { return block.pages.empty(); });
  if (written.blocks.empty()) {
    // It still opens and closes, so that whatever waits for it goes on.
    game.log("Missing text for the key '{}'", globSet.name());
    written.say(std::string());
  }
  // Empty blocks are gone by now, so reactions match blocks that have pages: emotes[1] belongs to
  // the second of them. They replace what the script set there.
  for (std::size_t i = 0; !rereading_ && i < std::min(emotes.size(), written.blocks.size()); ++i) {
    auto& [square, triangle, circle] = written.blocks[i].answers;
    square.emote = emotes[i].square;
    triangle.emote = emotes[i].triangle;
    circle.emote = emotes[i].circle;
  }
  return written;
}

void Talker::compose(Talk& talk) {
  if (const Script& script = rereading_ ? again : first)
    script(talk);
  else if (rereading_)
    talk.reminder();
  else
    talk.all();
}

void Talker::takeAnswer(Choice choice, std::optional<int> value) {
  whichAns = choice;
  if (trackAns && !dontSet && value) progress.set(globSet, *value);
  answered(choice);
}

void Talker::textClosing() {
  // A tracked answer already in the key, say 2, must not be overwritten by the plain mark.
  const bool holdsAnswer = trackAns && progress.touched(globSet);
  if (!dontSet && !holdsAnswer) progress.set(globSet);
}

void Talker::outlineZone(Draw& draw, Colour colour) const {
  if (!state.debugShowControlObjects) return;
  draw.colour = colour;
  draw.outline(bounds());
}

void closeText(Game& game) {
  if (game.state.textBox == TextBox::open) game.state.textBox = TextBox::closing;
  if (game.state.answerBox == AnswerBox::open) game.state.answerBox = AnswerBox::fading;
}

void dropText(Game& game) { game.world.removeAll<objTextBox>(); }

}  // namespace vq
