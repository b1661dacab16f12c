/*
 * Takes a switch from question to result. A touch opens the text, the answer arms `result_`, and
 * `takeEffect` then changes the look, plays the sound and rumbles. The key `globSet` holds the
 * state and the picture is derived from it again each time, so a switch that is created anew shows
 * how it was left.
 */
#include "game/player/switch.h"

#include <algorithm>
#include <utility>

#include "game/player/floor.h"
#include "game/player/rumble.h"

namespace vq {
namespace {

constexpr int behindPlayer = 2;

}  // namespace

objParSwitch::objParSwitch(Game& owner, Switch settings)
    : Interactable(owner), settings_(std::move(settings)) {
  globSet = settings_.globSet;
  table = settings_.table;
  myLabel = settings_.myLabel;
  first = settings_.first;
  again = settings_.again;
  dontSet = true;
  noDepth = settings_.noDepth;
  depth = behindPlayer;
}

void objParSwitch::create() {
  // The reach stays the same whatever the switch shows later.
  const Sprite resting = cycled() ? settings_.sprStates.front() : settings_.sprOrig;
  if (!mask && resting) mask = game.host.catalog[resting].mask;
  showState();
  // Has to follow `showState`, which rewinds to frame 0: a switch already done at creation then
  // shows its end, not the whole animation again.
  if (settings_.animateMe && progress.done(globSet)) holdLastFrame();
  Interactable::create();
}

void objParSwitch::step() {
  Interactable::step();
  if (settings_.checkY) scale = Vec{1, 1} * perspectiveScale(game, position.y);
}

void objParSwitch::endStep() { scr_TrackDepth(game, *this); }

void objParSwitch::animationEnd() {
  if (settings_.animateMe && sprite == settings_.sprOK) holdLastFrame();
}

void objParSwitch::touch() {
  claim(name(), Action::confirm);
  showTapButton();
  // While `result_` runs an answer is still being carried out, so no second question can open.
  const bool free =
      state.textBox == TextBox::none && state.canText && !state.cc_control() && !result_.running();
  if (pushed() && free && globSet) diag_textbox();
}

void objParSwitch::compose(Talk& talk) {
  const bool oneShot = settings_.toggle == Switch::oneShot;
  if (rereading() && (again || oneShot)) return Talker::compose(talk);
  if (first) return first(talk);
  if (oneShot)
    talk.block(1);
  else
    talk.pages({progress[globSet]}).ask();
  if (!talk.blocks.back().asks()) talk.offer({"txt_gen_yes1"_txt, "txt_gen_no1"_txt});
}

void objParSwitch::answered(Choice choice) {
  // Circle leaves the text open, triangle closes it and changes nothing, and the remaining answers
  // operate the switch.
  if (choice == Choice::circle) return;
  closeText(game);
  if (choice == Choice::triangle) return;
  state.playerState = PlayerState::frozen;
  if (cycled()) return result_.arm(2_ticks);
  // The key changes here, 15 ticks before the look does. A one-shot can only go to 1, while an
  // on-off switch that is done goes back to 0.
  progress.set(globSet, settings_.toggle == Switch::onOff && progress.done(globSet) ? 0 : 1);
  result_.arm(15_ticks);
}

void objParSwitch::textClosed() {
  if (result_.running()) state.holds.take(Hold::device);
}

void objParSwitch::takeEffect() {
  // A cycled switch moves its key only now. With `toggle` at 3 it goes 0, 1, 2 and back to 0.
  if (cycled()) progress.set(globSet, progress[globSet] + 1 < settings_.toggle ? progress[globSet] + 1 : 0);
  showState();
  const bool on = cycled() || progress.done(globSet);
  // Replaces the rate that `showState` has just set, so it must come after that call.
  if (on && settings_.toggle == Switch::onOff && settings_.animateMe) frameRate = perTick(0.1);
  game.playEffect(on ? settings_.useSound : settings_.useSoundOff);
  if (settings_.rebuildMPgrid) ForceMPGridRebuild(game);
  scr_startRumble(game, 0.25, 15_ticks);
  if (!talking()) state.holds.release(Hold::device);
}

void objParSwitch::showState() {
  // The index is capped at the last entry, so a key value of 7 shows the fifth picture and does
  // not read past the array.
  const auto& looks = settings_.sprStates;
  if (cycled())
    sprite = looks[std::min(indexOf(progress[globSet]), looks.size() - 1)];
  else
    sprite = progress.done(globSet) ? settings_.sprOK : settings_.sprOrig;
  frame = 0;
  frameRate = perTick(settings_.rate);
}

objParSwitch& switchAt(RoomSetup& room, Where where, Switch settings) {
  return room.place<objParSwitch>(where, std::move(settings));
}

}  // namespace vq
