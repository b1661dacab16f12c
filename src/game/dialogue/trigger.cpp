/*
 * Speaks once when the player enters a zone. The constructors arm gates_, and its end calls
 * checkGates, which drops the talks that do not apply to this visit. After that, step waits for
 * both timers, for no text box and for an overlap, then passes the first due talk to fire. That
 * copies the talk into the inherited fields and opens the box; textClosed removes the object
 * afterwards.
 */
#include "game/dialogue/trigger.h"

#include <algorithm>
#include <utility>

#include "game/presentation/rubble.h"
#include "game/presentation/shake.h"

namespace vq {

objTriggerVert1::objTriggerVert1(Game& owner, TriggerSettings settings)
    : Talker(owner), talks_{std::move(settings)} {
  gates_.arm(1_ticks);
}

objTriggerVert1::objTriggerVert1(Game& owner, NamedTrigger named) : Talker(owner), name(named) {
  // Late enough for the room to have set the time of day.
  gates_.arm(6_frames);
}

void objTriggerVert1::create() {
  // Without a mask of its own the zone is 16 by 16, from -8 to 8 around the position.
  if (!mask) mask = Rect{-8, -8, 16, 16};
  arming_.arm(5_frames);
}

void objTriggerVert1::checkGates() {
  if (name) talks_ = talksOf(game, *name);
  // A named trigger keeps a talk meant for another time of day, because step asks due() again and
  // its time may come. The touched key is ruled out first, so a failing due() here can only mean
  // the time of day.
  std::erase_if(talks_, [this](const TriggerSettings& talk) {
    const char* failed = progress.touched(talk.globSet)                  ? "it has fired before"
                         : talk.myDay && talk.myDay != state.whichDay    ? "it is another day"
                         : !name && !due(talk)                           ? "it is another time of day"
                         : talk.killIf && !progress.touched(talk.killIf) ? "what it waits for is not done"
                                                                         : nullptr;
    if (failed && !name)
      game.log("Trigger {} removed in {}: {}", talk.globSet.name(), nameOf(game.room()), failed);
    return failed != nullptr;
  });
  if (talks_.empty()) remove();
}

bool objTriggerVert1::due(const TriggerSettings& talk) const {
  return !progress.touched(talk.globSet) && (!talk.myDayTime || talk.myDayTime == state.dayTime);
}

void objTriggerVert1::step() {
  if (fired_ || !game.player) return;
  if (followsPlayer) {
    // It would talk over a passage or a scene, and be cut off.
    if (state.hidePlayer) return;
    position = game.player->bounds().centre();
  }
  // A named trigger has an empty talks_ until gates_ has run out and checkGates has filled it.
  if (gates_.running() || arming_.running() || state.textBox != TextBox::none) return;
  if (!overlaps(*game.player.get())) return;
  const auto talk = std::ranges::find_if(talks_, [this](const TriggerSettings& each) { return due(each); });
  if (talk != talks_.end()) fire(*talk);
}

void objTriggerVert1::fire(const TriggerSettings& talk) {
  fired_ = true;
  globSet = talk.globSet;
  table = talk.table;
  first = talk.first;
  emotes = talk.emotes;
  trackAns = talk.trackAns;
  dontSet = talk.dontSet;
  stopPlayer = talk.stopPlayer;
  diag_textbox();
  // The reference outlasts the delay because only checkGates changes talks_, and it has run before
  // step can fire.
  after(2_ticks, [this, &talk] {
    if (talk.fxShake) game.ensure<objFX_shake>();
    if (talk.fxRubble) scr_FXrubble(game, talk.fxRubble->fxX1, talk.fxRubble->fxX2, talk.fxRubble->fxY);
    if (talk.doneTrig) game.playEffect("sndScanDone"_snd);
  });
}

void objTriggerVert1::draw(Draw& draw) { outlineZone(draw, fired_ ? cGr : cScan); }

void objTriggerVert1::roomEnd() {
  // Asking for a hint blocked the player until it is read; one that the room's end cuts off is not.
  if (name == objTrigHelpMe && !fired_) state.holds.release(Hold::text);
}

objTriggerVert1& trigger(RoomSetup& room, Where where, TriggerSettings settings) {
  return room.place<objTriggerVert1>(where, std::move(settings));
}

objTriggerVert1& trigger(RoomSetup& room, Where where, NamedTrigger named) {
  return room.place<objTriggerVert1>(where, named);
}

bool triggerExists(Game& game, NamedTrigger named) {
  return std::ranges::any_of(game.world.all<objTriggerVert1>(),
                             [named](const objTriggerVert1* each) { return each->name == named; });
}

void spawnTrigger(Game& game, NamedTrigger named) {
  if (!triggerExists(game, named)) game.spawn<objTriggerVert1>(named).followsPlayer = true;
}

}  // namespace vq
