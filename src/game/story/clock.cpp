/*
 * Drives the day's title card and keeps the day, act and visibility flags that other rooms read
 * from `state`. The card advances `whichDay` as it is created, then fades its text in and out
 * before the room changes. The act follows from the day a few ticks into a room, and the remaining
 * objects set who is hidden.
 */
#include "game/story/clock.h"

#include <algorithm>
#include <string>

#include "game/presentation/markers.h"
#include "runtime/text_layout.h"

namespace vq {

void objDayCount::create() {
  ++state.whichDay;
  alpha = 0;
  state.beginScene();
  state.hideFilter = false;
  state.aiStatus = AiStatus::available;
  // `shown_` only sets the direction: `step` moves `alpha` by 0.1 a tick, so the card is full
  // about ten ticks after 240 and gone about ten after 330, well before the fade out at 390.
  after(240_ticks, [this] { shown_ = true; });
  after(330_ticks, [this] { shown_ = false; });
  after(390_ticks, [this] { leave_.start(); });
}

void objDayCount::roomStart() {
  if (state.whichDay == stormDay) game.playEffect(sndExplosion2);
}

void objDayCount::step() { alpha = std::clamp(alpha + perTick(shown_ ? 0.1 : -0.1), 0.0, 1.0); }

void objDayCount::drawOverlay(Draw& draw) {
  constexpr int gap = 16;
  const std::string word = game.texts["ui_txt_day"_txt];
  const std::string number = std::to_string(state.whichDay);
  draw.font = "font_dayTitle"_font;
  // The per-character minimum keeps a narrow font from shrinking the box: a three-letter word
  // reserves at least 144.
  const double wordWidth = std::max(48 * rt::countCharacters(word), draw.textWidth(word));
  const double numberWidth = std::max(38 * rt::countCharacters(number), draw.textWidth(number));
  const Vec origin{state.mainWW / 2.0, state.mainHH / 4.0};
  const double height = game.host.catalog[draw.font].height;

  scr_smoothFonts(game, draw);
  draw.alpha = alpha;
  draw.colour = rt::white;
  draw.rect(Rect::between(origin - Vec{10, 8}, origin + Vec{wordWidth + gap + numberWidth + 8, height + 8}));
  draw.colour = rt::black;
  draw.text(word, origin);
  draw.text(number, origin + Vec{wordWidth + gap, 0});
  // Put back, or whatever draws next would inherit the card's transparency and smoothing.
  draw.alpha = 1;
  draw.smooth = false;
}

void objDayCount::roomEnd() {
  state.hideFilter = false;
  if (state.whichDay >= firstDay) state.dayTime = DayTime::waking;
}

void objWhichAct::create() {
  // Days between these leave the act as it stands, so it carries over from the last day that set
  // it.
  after(8_ticks, [this] {
    if (state.whichDay == firstDay) state.whichAct = 1;
    if (state.whichDay == stormDay) state.whichAct = 2;
    if (state.whichDay == terraformingDay + 1) state.whichAct = 3;
    if (state.whichDay == lastDay && game.room() == Room::cutPowerDown) state.whichAct = lastAct;
  });
}

objScene::objScene(Game& owner, Room next) : Object(owner), next_(next) {
  state.hidePlayer = state.hideAI = state.cc_control = true;
}

void objScene::step() {
  if (game.pad()[state.xButton].pressed) game.goTo(next_);
}

void objShowHide::roomStart() {
  if (game.room() == Room::introCredits) state.hidePlayer = state.hideAI = true;
  if (game.room() != Room::colAPlayerRoom) return;
  state.hidePlayer = false;
  if (state.whichDay != shipDay)
    state.hideAI = false;
  else if (state.dayTime == DayTime::waking)
    state.aiStatus = AiStatus::busy;
}

}  // namespace vq
