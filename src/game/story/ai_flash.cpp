/*
 * Times the AI's departures and returns, and shows each as a flickering face. objAIFlash picks the
 * coming status from the room's trait, the day and the talks held, keeps it in its own aiStatus
 * and arms change_. When that fires, objAIChange blinks for 30 ticks and then copies the status
 * into the shared state. The flag state.day4Flash links the steps: while it is set goAway does
 * nothing, so clearing it permits the next departure.
 */
#include "game/story/ai_flash.h"
#include "game/core/depths.h"
#include "game/dialogue/panels.h"

namespace vq {

AiFlash objAIFlash::here() const { return game.content.rooms.traitsOf(game.room()).aiFlash; }

void objAIFlash::create() {
  if (here() == AiFlash::firstMorning && state.whichDay != shipDay) return remove();
  if (here() == AiFlash::firstNight) {
    state.hideAI = true;
    state.aiStatus = AiStatus::busy;
  }
  // The decision falls one tick after creation; with no work in this room the object removes
  // itself.
  after(1_ticks, [this] { hasWorkHere() ? settle() : remove(); });
}

void objAIFlash::roomStart() {
  if (here() != AiFlash::firstNight) return;
  state.day4Flash = false;
  state.hideAI = true;
}

// The player's room also asks this from goodbyeWasSaid, so a closing text box sends the AI away
// only on the nights allowed here.
bool objAIFlash::hasWorkHere() const {
  const bool night = state.dayTime == DayTime::night;
  switch (here()) {
    case AiFlash::aiRoom: return state.dayTime == DayTime::evening;
    case AiFlash::hall: return night;
    case AiFlash::missionRoom: return false;
    case AiFlash::playerRoom: return night && state.whichDay != stormDay && state.whichDay != shipDay;
    default: return true;
  }
}

// Several cases only clear day4Flash. That starts nothing by itself but lets step call goAway once
// the goodbye has been said.
void objAIFlash::settle() {
  switch (here()) {
    case AiFlash::firstNight: return comeBack(8_ticks);
    case AiFlash::aiRoom: return goAway();
    case AiFlash::laterHall: return settleInHall();
    case AiFlash::firstMorning:
      if (state.dayTime != DayTime::waking) return;
      state.day4Flash = false;
      return comeBack(2_ticks);
    case AiFlash::hall:
      if (state.whichDay == firstDay && state.aiStatus == AiStatus::available) state.day4Flash = false;
      return;
    case AiFlash::playerRoom: state.day4Flash = false; return;
    default: return;
  }
}

void objAIFlash::settleInHall() {
  // On this night the AI is to leave after the talk, so the flag is cleared and no return is
  // started. The last morning below needs both.
  if (at(state, shipDay, DayTime::night) && !progress.touched("cla_tr28"_key)) state.day4Flash = false;
  if (at(state, lastDay, DayTime::morning) && !progress.touched("cla_tr30"_key)) {
    state.day4Flash = false;
    comeBack(8_ticks);
  }
}

void objAIFlash::beginStep() {
  // On the last morning the AI comes and goes again within one period.
  if (here() == AiFlash::laterHall && at(state, lastDay, DayTime::morning) &&
      progress.touched("cla_tr30"_key) && state.aiStatus == AiStatus::available && state.day4Flash &&
      !day16check_) {
    // The return left the flag set, which would block goAway in step. day16check_ limits this to
    // one time: the shared status stays available until the blinking ends, so the flag would
    // otherwise be cleared again and the departure begun anew.
    state.day4Flash = false;
    day16check_ = true;
  }
}

// Stays true for many steps once a talk is recorded. The repeated calls of goAway are stopped by
// day4Flash.
bool objAIFlash::goodbyeWasSaid() const {
  switch (here()) {
    case AiFlash::hall: return at(state, firstDay, DayTime::night) && progress.done("cla_tr5"_key);
    case AiFlash::laterHall:
      return (at(state, stormDay, DayTime::night) && progress.done("cla_tr15"_key)) ||
             (at(state, shipDay, DayTime::night) && progress.done("cla_tr28"_key)) ||
             (at(state, lastDay, DayTime::waking) && progress.done("cla_tr29"_key)) ||
             (at(state, lastDay, DayTime::morning) && progress.touched("cla_tr30"_key));
    case AiFlash::playerRoom: return hasWorkHere() && state.textBox == TextBox::closing;
    default: return false;
  }
}

void objAIFlash::step() {
  if (here() == AiFlash::playerRoom && (state.whichDay == firstDay || state.whichDay == lastDay))
    return remove();
  if (here() == AiFlash::missionRoom && at(state, lastDay, DayTime::morning) && !state.day4Flash)
    state.day4Flash = state.hideAI = true;
  if (goodbyeWasSaid()) goAway();
  // An empty called_ tests false, so an object made without one skips this.
  if (called_ && called_()) answerCall();
}

void objAIFlash::answerCall() {
  if (here() == AiFlash::opening) {
    // In the opening the callback is dropped so that the call is answered once. Elsewhere
    // day4Flash does that job.
    called_ = nullptr;
    comeBack(45_ticks);
  } else if (!state.day4Flash) {
    state.hideAI = false;
    state.day4Flash = true;
    comeBack(8_ticks);
  }
}

void objAIFlash::roomEnd() {
  // Sets the shared status directly, so the AI is busy in the next room even if the change has not
  // run to its end.
  if (here() == AiFlash::laterHall && at(state, lastDay, DayTime::waking)) state.aiStatus = AiStatus::busy;
}

// With no blink under way, the shared status turns busy 8 + 30 = 38 ticks after this call.
void objAIFlash::goAway() {
  if (state.day4Flash) return;
  state.day4Flash = true;
  aiStatus = AiStatus::busy;
  change_.arm(8_ticks);
}

// Does not look at day4Flash, unlike goAway. Both use the same timer and the same aiStatus, so the
// later call decides the outcome.
void objAIFlash::comeBack(Ticks delay) {
  aiStatus = AiStatus::available;
  change_.arm(delay);
}

void objAIFlash::startChange() {
  game.ensure<objAIChange>();
  state.day4Flash = true;
}

void objAIChange::create() {
  depth = depths::aiChange;
  toggle_.arm(2_ticks);
  after(30_ticks, [this] { finish(); });
}

void objAIChange::toggle() {
  blink_ = !blink_;
  // A fresh random delay of 2 to 4 ticks each time makes the flicker uneven.
  toggle_.arm(Ticks{game.random.whole(2, 4)});
}

void objAIChange::drawOverlay(Draw& draw) {
  // Trailer mode hides only the drawing; finish still changes the status.
  if (!blink_ || state.trailerMode) return;
  const Rect faceBox = Rect::between({State::guiTL, State::guiTL}, {304, State::guiBM});
  draw.alpha = 1;
  // Where the panel is not up yet, it flickers on: a bare white block there would be a light from nowhere.
  if (state.hideAI) return drawPanel(draw, "sprPanel"_spr, faceBox);
  draw.colour = rt::white;
  draw.rect(faceBox);
}

void objAIChange::finish() {
  // Read at the end, so a status chosen during the blinking still counts. Without an objAIFlash
  // the shared status stays as it was.
  if (const auto* flash = world.find<objAIFlash>()) state.aiStatus = flash->aiStatus;
  state.hideAI = false;
  if (state.aiStatus != AiStatus::available) state.helpMe = false;
  remove();
}

}  // namespace vq
