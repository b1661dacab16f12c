#include <algorithm>

#include "game/core/fade.h"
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

/// What the view follows while it comes in lower than the player: it stays a moment once the way in has
/// shown, then rises to them at its own pace, the player free to walk meanwhile, and hands the view back
/// to them once it is there.
class objRisingView : public Object {
 public:
  using Object::Object;

  void create() override { world.camera.target = this; }

  void step() override {
    const rt::Instance* player = game.player.get();
    if (!player) return remove();
    position.x = player->position.x;
    if (state.cc_control() || anyFade(game) || dwell_-- > 0) return;
    constexpr double pace = 1;  // pixels a frame
    position.y = std::max(position.y - pace, player->position.y);
    if (rt::greater(position.y, player->position.y)) return;
    world.camera.target = game.player;
    remove();
  }

 private:
  int dwell_ = 30;  ///< Frames in which the view stays low once the room shows.
};

/// The ship's steps, which the day is about, lie below the view from the door: the view comes in low
/// enough to show them, with the player whole at the top of it, and rises to the player.
void showTheSteps(RoomSetup& room) {
  const rt::Instance* player = room.game.player.get();
  if (!player) return;
  const double halfView = room.game.world.camera.size.height / 2.0;
  const double low = room.area("steps").bottom() - halfView;
  if (!rt::greater(low, player->position.y)) return;
  room.game.spawnAt<objRisingView>(Vec{player->position.x, low});
}

void visit(RoomSetup& room) {
  if (inspecting(room.state)) stormMorning(room);
  if (room.state.whichDay == shipDay && !room.touched("cla_ship03"_key)) {
    openExit(room, "steps",
             {Way::back, "cut_day15_ship"_room, {"obj_cla_ship01"_txt, {0, 0}}, "doorShipButton"_room, true});
    showTheSteps(room);
  }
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
