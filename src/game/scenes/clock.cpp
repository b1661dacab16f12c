/*
 * Moves the story on to its next day, shows that day's number on a card, and sets the time of day
 * and the act that follow from it. All of it goes through the shared state, where whichDay decides
 * the rest.
 */
#include "game/scenes/clock.h"

#include <string>

#include "game/core/opacity.h"
#include "game/dialogue/panels.h"
#include "game/presentation/drawing.h"

namespace vq {

void objDayCount::create() {
  ++state.whichDay;
  alpha = 0;
  state.beginScene();
  state.hideFilter = false;
  state.aiStatus = AiStatus::available;
  // The card stays clear until tick 240, and has the 60 ticks from 330 to 390 to fade before the
  // room is left.
  after(240_ticks, [this] { shown_ = true; });
  after(330_ticks, [this] { shown_ = false; });
  after(390_ticks, [this] { leave_.start(); });
}

void objDayCount::roomStart() {
  if (state.whichDay == stormDay) game.playEffect("sndExplosion2"_snd);
}

void objDayCount::step() { alpha = shown_ ? fadedIn(alpha, 0.1) : fadedOut(alpha, 0.1); }

void objDayCount::drawOverlay(Draw& draw) {
  constexpr int gap = 16;
  const std::string word = game.texts["ui_txt_day"_txt];
  const std::string number = std::to_string(state.whichDay);
  draw.font = "font_dayTitle"_font;
  const double wordWidth = roomFor(draw, word, 48);
  const double numberWidth = roomFor(draw, number, 38);
  const Vec origin{state.mainWW / 2.0, state.mainHH / 4.0};
  const double height = game.host.catalog[draw.font].height;

  scr_smoothFonts(game, draw);
  draw.alpha = alpha;
  draw.colour = rt::white;
  draw.rect(Rect::between(origin - Vec{10, 8}, origin + Vec{wordWidth + gap + numberWidth + 8, height + 8}));
  draw.colour = rt::black;
  draw.text(word, origin);
  draw.text(number, origin + Vec{wordWidth + gap, 0});
  draw.alpha = 1;
  draw.smooth = false;
}

void objDayCount::roomEnd() {
  state.hideFilter = false;
  if (state.whichDay >= firstDay) state.dayTime = DayTime::waking;
}

// Day and room are read when the eight ticks are over. On a day that matches no line the act stays
// as it was, and where two lines match, the later wins.
void objWhichAct::create() {
  after(8_ticks, [this] {
    if (state.whichDay == firstDay) state.whichAct = 1;
    if (state.whichDay == stormDay) state.whichAct = stormAct;
    if (state.whichDay == terraformingDay + 1) state.whichAct = 3;
    if (state.whichDay == lastDay && game.room() == "cutPowerDown"_room) state.whichAct = lastAct;
  });
}

}  // namespace vq
