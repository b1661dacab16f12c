#include "game/dates/date_story.h"

#include <utility>

namespace vq::dates {

objDateStory::objDateStory(Game& owner, Step step, Partner partner)
    : Talker(owner), step_(std::move(step)), partner_(partner), revisit_(progress.touched(step_.globSet)) {
  globSet = step_.globSet;
  table = step_.table(game, partner_);
}

void objDateStory::create() {
  state.hideFilter = state.titleScreen = false;
  game.spawn<DateMarker>();

  const Talk written = talk();
  // Small talk may come before the question that counts.
  trackAns = step_.trackAns && written.blocks.size() == 1;
  portrait_ = game.spawn<Portrait>(partner_, step_.shot, step_.animateMe);
  portrait_->show(written.blocks.front().pages.front().emotion);
}

void objDateStory::roomStart() {
  state.hidePlayer = true;
  state.holds.take(Hold::scene, Span::rooms);
  state.hideAI = false;
  // A hub with nothing left to ask is gone before the fade that led here has cleared.
  if (step_.talkedOut(game)) return after(4_ticks, [this] { route(); });
  after(7_ticks, [this] { diag_textbox(); });
}

void objDateStory::textClosed() {
  state.holds.take(Hold::scene, Span::rooms);
  after(2_ticks, [this] { leave(); });
}

void objDateStory::leave() {
  if (step_.dontFade) return after(2_ticks, [this] { route(); });
  fade_.start();
}

void objDateStory::route() {
  const Room next = step_.next(game, whichAns);
  if (step_.pause) state.nextScene = next;
  game.goTo(step_.pause.value_or(next));
}

}  // namespace vq::dates
