#include "game/dialogue/trigger.h"
#include "game/story/ai_story.h"
#include "game/story/reel.h"
#include "game/world/home/dressing.h"
#include "game/world/home/readings.h"
#include "game/world/home/rooms.h"
#include "game/world/home/ways.h"

namespace vq::home {
namespace {

void stormMorning(RoomSetup& room) {
  trigger(room, "landing", {.globSet = "cla_tr13"_key, .stopPlayer = false});
  if (!room.done("cla_holosim02"_key)) inspection(room, "steps", "cla_ship02"_key);
  fitting(room, "spine", "sprColAdroneTray"_spr);
  leak(room, "drip");
  roomTone(room, "sndAmbColA_ship"_snd);
}

void visit(RoomSetup& room) {
  if (inspecting(room.state)) stormMorning(room);
  if (room.state.whichDay == shipDay && !room.touched("cla_ship03"_key))
    openExit(room, "steps",
             {Way::back, "cut_day15_ship"_room, {"obj_cla_ship01"_txt, {0, 0}}, "doorShipButton"_room, true});
}

void departure(RoomSetup& room) {
  openExit(room, "steps",
           {Way::back, {"cutEndVornal01"_room, {180, 90}}, "txt_clb_dr_shipEnd"_txt, "doorShipButton"_room});
  roomTone(room, "sndAmbColA_ship"_snd);
}

}  // namespace

void hangar(RoomSetup& room) {
  const bool leaving = room.id() == "colAShip_act4"_room;
  if (room.id() == "colAShip_end"_room) {
    roomTone(room, "sndAmbColA_ship"_snd, 0.9);
  } else {
    openExit(room, "hub-door", {Way::right, {hubOfAct(room.state), {64, 176}}, "txt_clb_dr_hub"_txt},
             {.shut = leaving && room.state.whichDay == lastDay});
    leaving ? departure(room) : visit(room);
  }

  glow(room, "hull", {.size = {384, 200}, .a1 = 0.2, .flicker = leaving});
  glow(room, "gate", {.size = {240, 240}, .a1 = 0.15, .colourTint = Tint::pink, .flicker = leaving});
  glow(room, "button", {.size = {12, 12}, .colourTint = Tint::pink, .pulseTo = Vec{40, 40}});
  glow(room, "window", {.size = {64, 32}, .a1 = 0.25, .colourTint = Tint::teal});
  nightLamps(room, {"bench-lamp", "door-lamp"});
}

void shipTalk(RoomSetup& room) {
  using enum AiEmote;
  const Destination steps = room.state.returnPoint;
  room.add<objAIStory>(Story{
      .globSet = "cla_ship03"_key,
      .table = "obj_cla_ship03"_txt,
      .first = [](Talk& talk) { talk.all().menu("ttl_cut_holoChoice"_txt); },
      .emotes = {{sad, ohNo, curious}, {sad, sad, sad}, {}, {excellent, dontUnderstand, hmmm}},
      .whichRoom = steps.room,
      .whereTo = steps.point,
      .nextIsPlayable = true,
      .trackAns = true,
  });
  room.place<Reel>("onlooker", "sprDatePlayerMed01"_spr, Playback{.rest = Rest{90_ticks, 210_ticks}});
  roomTone(room, "sndAmbColA_ship"_snd);
}

}  // namespace vq::home
