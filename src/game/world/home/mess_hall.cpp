/*
 * Furnishes the mess hall according to the day, the act and whether it is dark. The pictures on
 * the two screens are put up on every visit, but they can be read only while aiOnHand() holds. The
 * helpers turn the day into a table setting and a front page, and the act into a night tint.
 */
#include <algorithm>
#include <array>

#include "game/dialogue/scan_item.h"
#include "game/dialogue/trigger.h"
#include "game/world/home/dressing.h"
#include "game/world/home/gazette.h"
#include "game/world/home/rooms.h"
#include "game/world/home/ways.h"

namespace vq::home {
namespace {

/// The drone puts out more of the colony's mugs every other night.
void setTable(RoomSetup& room) {
  // Before day 3 the layer keeps the image it has. Day 8 gives (8 - 3) / 2 = 2, the day07 setting.
  // Seven settings reach to day 16, so a lastDay beyond that needs another entry.
  constexpr int firstChange = 3;
  static constexpr std::array settings{"tiles_ColA_messHall_day03"_spr, "tiles_ColA_messHall_day05"_spr,
                                       "tiles_ColA_messHall_day07"_spr, "tiles_ColA_messHall_day09"_spr,
                                       "tiles_ColA_messHall_day11"_spr, "tiles_ColA_messHall_day13"_spr,
                                       "tiles_ColA_messHall_day15"_spr};
  const int day = std::min(room.state.whichDay, lastDay);
  if (day >= firstChange) room.game.world.layer("mugs")->image = settings[indexOf((day - firstChange) / 2)];
}

// The later day is tested first. Both limits are exclusive: stormDay itself still shows the first
// page, and terraformingDay the second.
Sprite frontPage(int day) {
  if (day > terraformingDay) return "sprColAmessScreen02_03"_spr;
  return day > stormDay ? "sprColAmessScreen02_02"_spr : "sprColAmessScreen02"_spr;
}

Colour nightTint(int act) {
  // One tint for each act from 0 to 4; at() throws for an act outside that range.
  constexpr std::array byAct{Tint::blue, Tint::pink, Tint::blue, Tint::teal, Tint::blue};
  return byAct.at(indexOf(act));
}

}  // namespace

void messHall(RoomSetup& room) {
  const State& state = room.state;
  openExit(room, "hall-door", backToQuarters(state));
  trigger(room, "entrance", objTrigColAtrMess);
  if (aiOnHand(state)) {
    scanItem(room, "gazette", {.globSet = "cla_messScreen02"_key, .first = gazette, .again = gazette});
    if (state.whichDay != stormDay)
      scanItem(room, "menu", {.globSet = "cla_messScreen01"_key, .again = page(1, 0)});
  }

  roomTone(room, "sndShipHum"_snd);
  room.add<objSoundVol>().hold({.useSound = "sndBGMColA"_snd, .vol = 0.25, .channel = Channel::music});

  setTable(room);
  fitting(room, "gazette-screen", frontPage(state.whichDay));
  fitting(room, "menu-screen", "sprColAmessScreen01"_spr);
  // The flag turns true for window1 on stormDay and for window2 on terraformingDay, while window3
  // has it throughout. The dust below is added at all three windows regardless.
  daylight(room, "window1", state.whichDay >= stormDay);
  daylight(room, "window2", state.whichDay >= terraformingDay);
  daylight(room, "window3", true);
  for (const char* window : {"window1", "window2", "window3"}) dustInDaylight(room, window);
  glow(room, "gazette-screen",
       {.size = {80, 56}, .a1 = afterDark(state) ? 0.4 : 0.1, .colourTint = Tint::teal});
  glow(room, "plate", {.size = {32, 24}, .a1 = 0.25, .colourTint = Tint::amber});
  if (afterDark(state))
    glow(room, "table", {.size = {128, 64}, .a1 = 0.5, .colourTint = nightTint(state.whichAct)});
}

}  // namespace vq::home
