/*
 * Furnishes a cabin to suit the day, the time of day and any waiting mail, all read from the state
 * when the room is built. The controllers and the door come first, then the bed, the terminal and
 * what else can be looked at, and last the sound and the light. The bed and the terminal each have
 * two uses, as a way into a scene or as a thing to scan, and the conditions choose between them.
 */
#include "game/dialogue/hotspot.h"
#include "game/dialogue/item.h"
#include "game/dialogue/scan_item.h"
#include "game/dialogue/trigger.h"
#include "game/presentation/sound/helpers.h"
#include "game/save/checkpoint.h"
#include "game/scenes/evening.h"
#include "game/story/ai_flash.h"
#include "game/story/scene_flags.h"
#include "game/world/home/dressing.h"
#include "game/world/home/rooms.h"
#include "game/world/home/ways.h"

namespace vq::home {
namespace {

using enum DayTime;

void bed(RoomSetup& room) {
  const State& state = room.state;
  // The order matters: the evening of the storm would also match the plain evening below it, and
  // would lead to the wrong scene. On the last day the evening keeps the ordinary scene and only
  // changes its label to `txt_nit_sleep03`. At other times no way to sleep is placed.
  if (state.dayTime == afterDate)
    hotspot(room, "bed", {.myLabel = "txt_nit_sleep02"_txt, .whichRoom = "cutBedAfterDate"_room});
  else if (at(state, stormDay, evening))
    hotspot(room, "bed", {.myLabel = "txt_nit_sleep03"_txt, .whichRoom = "cut_day05_afterCheck02"_room});
  else if (state.dayTime == evening)
    hotspot(room, "bed",
            {.myLabel = state.whichDay < lastDay ? "txt_nit_sleep01"_txt : "txt_nit_sleep03"_txt,
             .whichRoom = "cutBedtime1"_room});
}

void message(RoomSetup& room) {
  hotspot(room, "terminal",
          {.myLabel = "txt_clb_term02"_txt, .whichRoom = "msgStart"_room, .bringMeBack = true});
  fitting(room, "screen", "sprColAterminalMail"_spr, wallDepth - 1);
  glow(room, "screen", {.size = {48, 48}, .a1 = 0.5, .colourTint = Tint::teal});
}

void furniture(RoomSetup& room, bool terminalFree) {
  const Script wholeText = [](Talk& talk) { talk.all(); };
  // Before evening the bed is only something to look at; in the evening bed() puts the way to
  // sleep on this same spot.
  if (room.state.dayTime < evening) scanItem(room, "bed", {.globSet = "cla_myBed"_key, .again = wholeText});
  if (terminalFree) scanItem(room, "terminal", {.globSet = "cla_myTerminal"_key, .again = wholeText});
  scanItem(room, "bookshelf", {.globSet = "cla_myBookshelf"_key, .again = wholeText});
  scanItem(room, "desk", {.globSet = "cla_myDesk"_key, .again = wholeText});
  item(room, "couch", {.globSet = "cla_myCouch"_key, .again = wholeText});
}

/// The drone has laid them out on the floor, which is the only place that it knows.
void crewCards(RoomSetup& room) {
  item(room, "card-radove",
       {.globSet = "cla_cardRadove"_key, .sprite = "sprColAcardRadove"_spr, .takeMe = true});
  item(room, "card-vozi", {.globSet = "cla_cardVozi"_key, .sprite = "sprColAcardVozi"_spr, .takeMe = true});
  item(room, "card-vovera",
       {.globSet = "cla_cardVovera"_key, .sprite = "sprColAcardVovera"_spr, .takeMe = true});
  item(room, "card-rizodu",
       {.globSet = "cla_cardRizodu"_key, .sprite = "sprColAcardRizodu"_spr, .takeMe = true});
}

void sound(RoomSetup& room) {
  State& state = room.state;
  auto& sounds = room.add<objSoundBGM>();
  if (state.whichDay == stormDay && !afterDark(state)) {
    // Names the same sound as the loop started below, so change the two together.
    state.currentAmb[0] = "sndAmbColA1"_snd;
    sounds.theme("sndColB1ServerRackHumm2"_snd)
        .loop({.useSound = "sndAmbColA1"_snd, .channel = Channel::music});
  } else {
    scr_colABGM(sounds);
  }
}

}  // namespace

void cabin(RoomSetup& room) {
  State& state = room.state;
  state.titleScreen = state.hideAI = false;
  room.add<objShowHide>();
  room.add<objAIFlash>();
  room.add<objCTRLcheckpoint>();
  room.add<objMsgCTRL>();

  openExit(room, "hall-door", {Way::front, {quartersHallOfAct(state), {256, 114}}, "txt_clb_dr_qtr"_txt});
  trigger(room, "bedside", objTrigColAPlayerRoom);
  bed(room);
  // Mail counts as waiting until its key is touched. Until then the terminal leads to the message,
  // and furniture() is told to leave that spot alone.
  const bool post = state.hasMsg && !room.touched("msg_radove_01"_key);
  if (post) message(room);
  if (state.whichDay != stormDay && aiOnHand(state)) furniture(room, !post);
  // The day of the storm has no furniture to scan at any hour, and the cards lie here only once it
  // is dark.
  if (state.whichDay == stormDay && afterDark(state)) crewCards(room);

  sound(room);
  leak(room, "drip");
  dustInDaylight(room, "dust");
  daylight(room, "window");
  porchLight(room, "hall-door");
  glow(room, "lamp", {.size = {128, 88}, .a1 = afterDark(state) ? 0.5 : 0.1, .colourTint = Tint::amber});
  nightLamps(room, {"screen"}, Tint::teal);
}

}  // namespace vq::home
