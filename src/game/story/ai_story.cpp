/*
 * Plays one scripted talk in a room of its own and then moves on to the next room. The Story
 * settings fill the fields inherited from Talker; open then either starts the text or, if the talk
 * is already recorded, skips to leaving. Both ways meet in beginLeaving, and goNow moves from
 * talking through closed to leaving. The answer given, or one recorded earlier, can choose the
 * next room.
 */
#include "game/story/ai_story.h"

#include <utility>

namespace vq {

objAIStory::objAIStory(Game& owner, Story settings) : Talker(owner), story(std::move(settings)) {
  globSet = story.globSet;
  table = story.table;
  // Without a table of its own, a story whose globSet is named cla_tr5 looks for ttl_cla_tr5.
  if (!table && globSet) table = game.texts.find(std::string("ttl_") += globSet.name());
  first = story.first ? story.first : [](Talk& talk) { talk.all(); };
  // Falls back on the field set just above, so first must be settled before it.
  again = story.again ? story.again : first;
  emotes = story.emotes;
  trackAns = story.trackAns;
  dontSet = story.dontSet;
}

void objAIStory::create() {
  state.titleScreen = false;
  if (!story.waitsForCall) after(4_ticks, [this] { open(); });
}

void objAIStory::roomStart() {
  state.hidePlayer = story.hidePlayer;
  state.hideAI = story.hideAI;
  if (!story.hideAI) state.aiAlpha = 1;
  if (story.nonPlayable) state.holds.take(Hold::scene, Span::rooms);
}

void objAIStory::open() {
  // 0 and 1 open the text. 2 and 3 are taken as the Choice made before, and other values leave
  // without an answer.
  const int recorded = progress[globSet];
  if (globSet && recorded <= 1) return diag_textbox();
  // The answer of an earlier visit still decides the way.
  if (recorded == 2 || recorded == 3) whichAns = static_cast<Choice>(recorded);
  beginLeaving();
}

void objAIStory::textClosing() {
  Talker::textClosing();
  beginLeaving();
}

void objAIStory::textClosed() {
  if (story.nonPlayable) state.holds.take(Hold::scene, Span::rooms);
}

void objAIStory::beginLeaving() {
  // Closing text and a skipped talk both lead here; the stage lets only the first call schedule
  // leave.
  if (goNow != Stage::talking) return;
  goNow = Stage::closed;
  after(2_ticks, [this] { leave(); });
}

void objAIStory::leave() {
  goNow = Stage::leaving;
  if (!story.dontFade) return fade_.start(story.fadeWhite ? FadeColour::white : FadeColour::black);
  // Without a fade the room changes after 7 ticks, unless the answer is the one named by
  // specPlayable: then the next room is marked playable and a fade starts after 11 ticks.
  if (!story.specPlayable || story.specPlayable != whichAns) return after(7_ticks, [this] { route(); });
  story.nextIsPlayable = true;
  after(11_ticks, [this] { fade_.start(); });
}

void objAIStory::route() {
  // An answer without a room of its own falls back on whichRoom, as does a talk without an answer.
  const Room next = whichAns ? story.byAnswer[slotOf(*whichAns)].value_or(story.whichRoom) : story.whichRoom;
  game.goTo(next, story.whereTo);
}

void objAIStory::roomEnd() {
  if (story.nextIsPlayable) {
    state.hidePlayer = state.hideAI = state.hideFilter = false;
    state.holds.handBackAll();
  }
  // Recorded as the room ends, for open to read on a later visit. Stories with dontSet or trackAns
  // are left out.
  if (!dontSet && !trackAns) progress.set(globSet);
}

}  // namespace vq
