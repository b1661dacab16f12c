/*
 * Furnishes the colony's hub on entry, going by the room's id and the act, day and time in the
 * state. hub() picks one of three sets of doors by room number, then adds the ship under
 * construction and the dressing that the versions share. A door is either handed to openExit,
 * whose gates may keep it shut, or to lockExit with a key and a refusal. Times are compared with <
 * and >= throughout, so the doors depend on the order of DayTime's values.
 */
#include <algorithm>

#include "game/dialogue/trigger.h"
#include "game/player/floor.h"
#include "game/presentation/props.h"
#include "game/presentation/storm.h"
#include "game/scenes/clock.h"
#include "game/world/home/dressing.h"
#include "game/world/home/readings.h"
#include "game/world/home/rooms.h"
#include "game/world/home/ways.h"

namespace vq::home {
namespace {

using enum DayTime;

Doorway toHangar(Room hangar) { return {Way::left, {hangar, {473, 128}}, "txt_clb_dr_ship"_txt}; }
Doorway toQuarters(Room hall) { return {Way::right, {hall, {64, 176}}, "txt_clb_dr_qtr"_txt}; }
Doorway toCommand(Room hall) { return {Way::front, {hall, {256, 96}}, "txt_clb_dr_hlF"_txt}; }

// The last act has a core room of its own; the point of arrival and the label stay the same.
Doorway toCore(const State& state) {
  const Room core = state.whichAct == lastAct ? "aiRoom_act4"_room : "aiRoom"_room;
  return {Way::back, {core, {128, 182}}, "txt_clb_dr_ai"_txt};
}

// Where awaiting() takes a story key to wait for, this fixes the key to sys_permLock, so the
// caller gives only the refusal.
Lock barred(TextName refusal) {
  return {.toUnlockMe = "sys_permLock"_key, .lockLabel = LockLabel::usable, .pg1 = refusal};
}

// Holds from evening to the end of the last day, not for the evening alone.
bool lastEvening(const State& state) { return state.whichDay == lastDay && state.dayTime >= evening; }

void firstDoors(RoomSetup& room) {
  const State& state = room.state;
  // On firstNight the command door is shut at all times but night. From firstDay on it is shut
  // only during waking, and a day that fits neither test leaves it open.
  const bool nothingToCommand = state.whichDay == firstNight
                                    ? state.dayTime != night
                                    : state.whichDay >= firstDay && state.dayTime == waking;
  openExit(room, "ship-door", toHangar("colAShip"_room), {.shut = !inspecting(state)});
  openExit(room, "quarters-door", toQuarters("colAHallE"_room), {.dayLock = prologueDay});
  openExit(room, "command-door", toCommand("colAHallF"_room), {.shut = nothingToCommand});
  openExit(room, "core-door", toCore(state), {.shut = afterDark(state)});
}

// The order of the cases matters. On shipDay, until cla_ship03 is touched, the morning gets a lock
// that explains itself, while other times fall through to the last case and are plainly shut. On
// lastDay the lock catches the evening first, so the test against mission shuts the door only from
// mission until evening.
void commandDoorAfterStorm(RoomSetup& room) {
  const State& state = room.state;
  const Doorway doorway = toCommand("colAHallF_act2"_room);
  const bool shipUnseen = state.whichDay == shipDay && !room.touched("cla_ship03"_key);
  if (state.whichDay == stormDay)
    lockExit(room, "command-door", doorway, awaiting("cla_ship02"_key, "txt_clb_dr_hlF_lck1"_txt));
  else if (shipUnseen && state.dayTime == morning)
    lockExit(room, "command-door", doorway, awaiting("cla_ship03"_key, "txt_clb_dr_day15_lck1"_txt));
  else if (lastEvening(state))
    lockExit(room, "command-door", doorway, barred("txt_clb_dr_day16_lck1"_txt));
  else
    openExit(room, "command-door", doorway,
             {.shut = shipUnseen || (state.whichDay == lastDay && state.dayTime >= mission)});
}

// On stormDay the door refuses with words before mission, and from then on the last case shuts it.
// On the morning of shipDay it is locked without text. On lastDay it stays shut until back.
void coreDoorAfterStorm(RoomSetup& room) {
  const State& state = room.state;
  const Doorway doorway = toCore(state);
  if (state.whichDay == stormDay && state.dayTime < mission)
    lockExit(room, "core-door", doorway, {.toUnlockMe = "sys_permLock"_key, .pg1 = "txt_clb_dr_ai_lck1"_txt});
  else if (at(state, shipDay, morning))
    lockExit(room, "core-door", doorway,
             {.toUnlockMe = "sys_permLock"_key, .lockLabel = LockLabel::usable, .noText = true});
  else
    openExit(room, "core-door", doorway,
             {.shut = afterDark(state) || state.whichDay == stormDay ||
                      (state.whichDay == lastDay && state.dayTime < back)});
}

void doorsAfterStorm(RoomSetup& room) {
  const State& state = room.state;
  // On shipDay the hangar can be entered from morning until dark even when inspecting() is false.
  const bool shipOnShow = state.whichDay == shipDay && state.dayTime >= morning && !afterDark(state);
  openExit(room, "ship-door", toHangar("colAShip"_room), {.shut = !inspecting(state) && !shipOnShow});
  if (lastEvening(state))
    lockExit(room, "quarters-door", toQuarters("colAHallE_act2"_room), barred("txt_clb_dr_day16_lck2"_txt));
  else
    openExit(room, "quarters-door", toQuarters("colAHallE_act2"_room));
  // These two run before the evening is added below, so on that visit the doors are still chosen
  // by the earlier time. The test against evening there keeps it from being added again later.
  commandDoorAfterStorm(room);
  coreDoorAfterStorm(room);

  // There is no sync on the day of the ship talk, so the evening begins here.
  if (state.whichDay == shipDay && room.touched("cla_ship03"_key) && state.dayTime < evening)
    room.add<objDaytime>(objDaytime::When::roomStart, evening);
}

/// Only one door is open at a time: the core's, and then that of the ending which was chosen there.
void lastDoors(RoomSetup& room) {
  const State& state = room.state;
  // At back both doors that use this are shut. At evening the one whose ending equals whichEnd
  // opens: with Ending::vornal the ship door opens, the command door stays shut, and lastEvening()
  // shuts the core's.
  const auto onlyFor = [&state](Ending ending) {
    return Gates{.shut =
                     at(state, lastDay, back) || (at(state, lastDay, evening) && state.whichEnd != ending)};
  };
  openExit(room, "ship-door", toHangar("colAShip_act4"_room), onlyFor(Ending::vornal));
  openExit(room, "command-door", toCommand("colAHallF_act2"_room), onlyFor(Ending::quibri));
  openExit(room, "core-door", toCore(state), {.shut = afterDark(state) || lastEvening(state)});
  // The quarters door is given no exit in this version of the hub.
  room.place<objBlock>("cave-in");
}

/// The ship behind its window, and the drone, which charges by day and builds by night.
void workInProgress(RoomSetup& room) {
  const State& state = room.state;
  constexpr int behindGlass = 790;
  constexpr int daysToAStage = 3;
  rt::Instance& ship = fitting(room, "ship", "sprColAwrenFar"_spr, behindGlass);
  ship.frameRate = 0;
  // The frame is a building stage, so the animation is stopped above. Day 7 gives 7 / 3 = 2, the
  // third frame; the clamp holds late days at the last frame.
  ship.frame = std::clamp(state.whichDay / daysToAStage, 0, ship.frameCount() - 1);

  // The ship itself is already in place by now. What is skipped is the drone and both things to
  // examine, which are there only on working days before evening.
  if (state.whichDay < firstDay || state.whichDay == stormDay || state.whichDay == shipDay ||
      state.dayTime >= evening || room.id() == "colAhub_act4"_room)
    return;
  item(room, "ship-window", {.globSet = "cla_ship01"_key, .again = anyRemark(room.game, 0)});
  fitting(room, "dock", "sprColAdrone"_spr);
  item(room, "drone",
       {.globSet = "cla_drone01"_key,
        .again = anyRemark(room.game, 0),
        .emotes = {{AiEmote::sad, AiEmote::curious, AiEmote::dontUnderstand}}});
}

void dress(RoomSetup& room) {
  const State& state = room.state;
  const bool stormed = afterStorm(state);
  const bool failing = state.whichAct == lastAct;

  // Acts 0 and 1 share frame 0, and act 2 shows frame 1; without the max, the prologue would ask
  // for frame -1.
  room.place<objNonSol>("tree", "sprColAtree"_spr).frame = std::max(state.whichAct - 1, 0);
  fitting(room, "ship-sign", stormed ? "sprColAhubSignShip_v2"_spr : "sprColAhubSignShip"_spr);
  fitting(room, "crew-sign", stormed ? "sprColAhubSignCrew_v2"_spr : "sprColAhubSignCrew"_spr);
  // The lamp is placed first, as the argument, because the glow is built from it.
  if (stormed) room.place<objLightBroken>("lamp-glow", room.place<objBrokenLight01>("lamp"));
  leak(room, "drip");
  dustInDaylight(room, "dust");

  daylight(room, "window-glow");
  glow(room, "hangar-glow", {.size = {96, 48}, .a1 = afterDark(state) ? 0.45 : 0.25});
  glow(room, "candles", {.size = {32, 16}, .a1 = 0.25, .colourTint = Tint::amber});
  // The teal glow is left out after dark and on the last evening. The same spot goes to nightLamps
  // below with a pink tint.
  if (!afterDark(state) && !lastEvening(state))
    glow(room, "core-glow", {.a1 = 0.5, .colourTint = Tint::teal, .flicker = failing});
  // The sconce flickers through the last act until the last evening, when it burns steadily.
  if (failing) glow(room, "sconce", {.a1 = 0.5, .colourTint = Tint::pink, .flicker = !lastEvening(state)});
  nightLamps(room, {"stair-left", "stair-right", "ship-sign", "crew-sign", "ship-porthole", "crew-porthole"});
  porchLight(room, "crew-porthole");
  porchLight(room, "sconce");
  nightLamps(room, {"core-glow"}, Tint::pink);
}

void firstDays(RoomSetup& room) {
  const State& state = room.state;
  if (state.whichDay == firstDay) trigger(room, "crossing", objTrigColAtr1);
  // Unlike the trigger above, this one is set up on every visit to the first hub and carries its
  // own day and time as conditions.
  trigger(room, "crossing",
          {.globSet = "cla_tr4"_key, .stopPlayer = false, .myDay = firstDay, .myDayTime = night});
  if (at(state, stormEve, back)) {
    room.add<objSoundBGM>().loop({.useSound = "sndColB1gustingWind"_snd});
    room.game.ensure<objThunderSFX>();
  }
}

}  // namespace

void hub(RoomSetup& room) {
  switch (room.id().number()) {
    case "colAhub"_room.number():
      firstDoors(room);
      firstDays(room);
      break;
    case "colAhub_act2"_room.number(): doorsAfterStorm(room); break;
    // Takes any id that is not one of the two above, so a further version of the hub would need
    // its own case.
    default: lastDoors(room); break;
  }
  workInProgress(room);
  dress(room);
}

}  // namespace vq::home
