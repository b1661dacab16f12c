/*
 * Fills the base's two halls, which lead on to the hub, the cabin, the mess hall, the shuttle bay
 * and the holo chamber. Each works out its doors, triggers and lamps from the day and hour it
 * finds. quartersHall() tells its storm variant by the room id, while commandHall() goes by the
 * story state. At its end commandHall() may also move the hour on, which closes the storm day's
 * inspection.
 */
#include "game/dialogue/trigger.h"
#include "game/presentation/props.h"
#include "game/save/checkpoint.h"
#include "game/story/ai_flash.h"
#include "game/world/home/dressing.h"
#include "game/world/home/rooms.h"
#include "game/world/home/ways.h"

namespace vq::home {
namespace {

using enum DayTime;

void chamberDoor(RoomSetup& room) {
  const State& state = room.state;
  const Room chamber = at(state, lastDay, evening) ? "holoSim_act4"_room : "holoSim"_room;
  const Doorway doorway{Way::left, {chamber, {336, 137}}, "txt_clb_dr_holo"_txt};

  // Three rules, the later replacing the earlier: ordinary days open the door at night, the last
  // day at waking and in the evening, the storm day at any hour up to night.
  bool open = state.dayTime == night && state.whichDay != prologueDay;
  if (state.whichDay == lastDay) open = state.dayTime == waking || state.dayTime == evening;
  if (state.whichDay == stormDay) open = state.dayTime <= night;

  // Before the storm day's mission hour the door waits on cla_shuttle02 instead, and `open` has no
  // say in it.
  if (state.whichDay == stormDay && state.dayTime < mission)
    lockExit(room, "holo-door", doorway, awaiting("cla_shuttle02"_key, "txt_clb_dr_holo_lck1"_txt));
  else
    openExit(room, "holo-door", doorway, {.shut = !open});

  // The storm day is teal at every hour, even while the door is locked.
  const Colour tint = open || state.whichDay == stormDay ? Tint::teal : Tint::pink;
  glow(room, "access-light", {.size = {24, 24}, .a1 = 0.7, .colourTint = tint});
  glow(room, "holo-glow", {.size = {96, 32}, .a1 = 0.4, .colourTint = tint});
}

/// The lamp over the chamber's door.
Sprite accessLight(const State& state) {
  // The lamp has its own rule and can differ from the tint: on the storm day it is green only at
  // waking and at night, and on the last day at every hour but morning.
  const bool green =
      state.whichDay != prologueDay && (state.dayTime == night || inspecting(state) ||
                                        (state.whichDay == lastDay && state.dayTime != morning));
  return green ? "sprAccessLightG"_spr : "sprAccessLightR"_spr;
}

}  // namespace

void quartersHall(RoomSetup& room) {
  const State& state = room.state;
  const bool stormed = room.id() == "colAHallE_act2"_room;
  const Doorway toCabin{Way::back, {"colAPlayerRoom"_room, {80, 184}}, "txt_clb_dr_plr"_txt};

  openExit(room, "hub-door",
           {Way::left, {stormed ? "colAhub_act2"_room : "colAhub"_room, {436, 176}}, "txt_clb_dr_hub"_txt});
  // cla_holosim02 is the key that the inspection of the chamber's chair is given, and
  // commandHall() tests it too, so the cabin and the end of the day's work wait on the same step.
  if (state.whichDay == stormDay)
    lockExit(room, "cabin-door", toCabin, awaiting("cla_holosim02"_key, "txt_clb_dr_day05_lck1"_txt));
  else
    openExit(room, "cabin-door", toCabin);
  // Below firstDay there is no mess door at all, rather than a shut one.
  if (state.whichDay >= firstDay) {
    openExit(room, "mess-door", {Way::back, {"colAmessHall"_room, {82, 152}}, "txt_cla_dr_mess"_txt});
    glow(room, "mess-glow", {.size = {48, 56}, .a1 = 0.15, .colourTint = Tint::amber, .flicker = !stormed});
  }

  if (stormed) {
    trigger(room, "stairs",
            {.globSet = "cla_tr12"_key, .stopPlayer = false, .myDay = stormDay, .myDayTime = waking});
    // This shares the stairs with the trigger above, but is added only on the ship's day and once
    // cla_tr26 is done.
    if (state.whichDay == shipDay && room.done("cla_tr26"_key)) trigger(room, "stairs", objTrigColAtr1501);
    fitting(room, "sparks", "sprColAsparks"_spr);
    glow(room, "sparks", {.size = {128, 128}, .a1 = 0.3, .colourTint = Tint::teal, .flicker = true});
  }

  room.place<objHallEPanel>("panel");
  leak(room, "drip");
  dustInDaylight(room, "dust");
  daylight(room, "window-glow");
  porchLight(room, "cabin-door");
  porchLight(room, "hub-door");
  glow(room, "cabin-lamp", {.size = {24, 16}, .a1 = 0.4, .colourTint = Tint::amber});
  nightLamps(room, {"hub-sign", "mess-sign", "night-light", "cabin-window"});
}

void commandHall(RoomSetup& room) {
  // Not const, because the last line may set the hour to evening. That write has to stay last: the
  // doors and lamps are then still built for waking, with a green access light, and the evening's
  // rules apply to what is built afterwards. Once the hour has moved, inspecting() is false, so
  // the step does not repeat.
  State& state = room.state;
  const bool noFlight = state.whichDay == stormDay || state.whichDay == shipDay;

  openExit(room, "hub-door", {Way::back, {hubOfAct(state), {256, 180}}, "txt_clb_dr_hub"_txt},
           {.shut = state.whichDay == lastDay && state.dayTime < mission});
  openExit(room, "bay-door", {Way::front, {"colAMission"_room, {160, 54}}, "txt_clb_dr_msn"_txt},
           {.dayTimeLock = noFlight ? waking : morning});
  chamberDoor(room);

  trigger(room, "crossing",
          {.globSet = "cla_tr5"_key,
           .emotes = {{AiEmote::happy, AiEmote::goodLuck, AiEmote::sad}},
           .myDay = firstDay,
           .myDayTime = night});
  trigger(room, "crossing", objTrigColAhallF);
  room.add<objAIFlash>();
  room.add<objCTRLcheckpoint>();

  fitting(room, "access-light", accessLight(state));
  glow(room, "map-glow", {.size = {112, 56}, .a1 = afterDark(state) ? 0.4 : 0.25, .colourTint = Tint::teal});
  glow(room, "desk", {.size = {24, 16}, .a1 = 0.4, .colourTint = Tint::teal});
  nightLamps(room, {"hub-sign", "bay-left", "bay-right"});

  // The last inspection ends the day's work.
  if (inspecting(state) && room.done("cla_holosim02"_key)) state.dayTime = evening;
}

}  // namespace vq::home
