#include "game/story/ai_flash.h"
#include "game/core/depths.h"

namespace vq {

void objAIFlash::create() {
  if (game.room() == Room::cut_day01_morn && state.whichDay != shipDay) return remove();
  if (game.room() == Room::cut_day01_night) {
    state.hideAI = true;
    state.aiStatus = AiStatus::busy;
  }
  after(1_ticks, [this] { hasWorkHere() ? settle() : remove(); });
}

void objAIFlash::roomStart() {
  if (game.room() != Room::cut_day01_night) return;
  state.day4Flash = false;
  state.hideAI = true;
}

bool objAIFlash::hasWorkHere() const {
  const bool night = state.dayTime == DayTime::night;
  switch (game.room()) {
    case Room::aiRoom: return state.dayTime == DayTime::evening;
    case Room::colAHallF: return night;
    case Room::colAMission: return false;
    case Room::colAPlayerRoom: return night && state.whichDay != stormDay && state.whichDay != shipDay;
    default: return true;
  }
}

void objAIFlash::settle() {
  switch (game.room()) {
    case Room::cut_day01_night: return comeBack(8_ticks);
    case Room::aiRoom: return goAway();
    case Room::colAHallF_act2: return settleInHall();
    case Room::cut_day01_morn:
      if (state.dayTime != DayTime::waking) return;
      state.day4Flash = false;
      return comeBack(2_ticks);
    case Room::colAHallF:
      if (state.whichDay == firstDay && state.aiStatus == AiStatus::available) state.day4Flash = false;
      return;
    case Room::colAPlayerRoom: state.day4Flash = false; return;
    default: return;
  }
}

void objAIFlash::settleInHall() {
  if (at(state, shipDay, DayTime::night) && !progress.touched(cla_tr28)) state.day4Flash = false;
  if (at(state, lastDay, DayTime::morning) && !progress.touched(cla_tr30)) {
    state.day4Flash = false;
    comeBack(8_ticks);
  }
}

void objAIFlash::beginStep() {
  // On the last morning the AI comes and goes again within one period.
  if (game.room() == Room::colAHallF_act2 && at(state, lastDay, DayTime::morning) &&
      progress.touched(cla_tr30) && state.aiStatus == AiStatus::available && state.day4Flash &&
      !day16check_) {
    state.day4Flash = false;
    day16check_ = true;
  }
}

bool objAIFlash::goodbyeWasSaid() const {
  switch (game.room()) {
    case Room::colAHallF: return at(state, firstDay, DayTime::night) && progress.done(cla_tr5);
    case Room::colAHallF_act2:
      return (at(state, stormDay, DayTime::night) && progress.done(cla_tr15)) ||
             (at(state, shipDay, DayTime::night) && progress.done(cla_tr28)) ||
             (at(state, lastDay, DayTime::waking) && progress.done(cla_tr29)) ||
             (at(state, lastDay, DayTime::morning) && progress.touched(cla_tr30));
    case Room::colAPlayerRoom: return hasWorkHere() && state.textBox == TextBox::closing;
    default: return false;
  }
}

void objAIFlash::step() {
  if (game.room() == Room::colAPlayerRoom && (state.whichDay == firstDay || state.whichDay == lastDay))
    return remove();
  if (game.room() == Room::colAMission && at(state, lastDay, DayTime::morning) && !state.day4Flash)
    state.day4Flash = state.hideAI = true;
  if (goodbyeWasSaid()) goAway();
  if (called_ && called_()) answerCall();
}

void objAIFlash::answerCall() {
  if (game.room() == Room::mainIntro) {
    called_ = nullptr;
    comeBack(45_ticks);
  } else if (!state.day4Flash) {
    state.hideAI = false;
    state.day4Flash = true;
    comeBack(8_ticks);
  }
}

void objAIFlash::roomEnd() {
  if (game.room() == Room::colAHallF_act2 && at(state, lastDay, DayTime::waking))
    state.aiStatus = AiStatus::busy;
}

void objAIFlash::goAway() {
  if (state.day4Flash) return;
  state.day4Flash = true;
  aiStatus = AiStatus::busy;
  change_.arm(8_ticks);
}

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
  toggle_.arm(Ticks{game.random.whole(2, 4)});
}

void objAIChange::drawOverlay(Draw& draw) {
  if (!blink_ || state.trailerMode) return;
  draw.colour = rt::white;
  draw.alpha = 1;
  draw.rect(Rect::between({State::guiTL, State::guiTL}, {304, State::guiBM}));
}

void objAIChange::finish() {
  if (const auto* flash = world.find<objAIFlash>()) state.aiStatus = flash->aiStatus;
  state.hideAI = false;
  if (state.aiStatus != AiStatus::available) state.helpMe = false;
  remove();
}

}  // namespace vq
