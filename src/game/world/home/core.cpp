/*
 * Fills the AI's core room in either of its two variants, told apart by the room id. The act 4
 * variant gets a checkpoint and, on the last evening, the music of the chosen ending; the other
 * gets the sounds of an ordinary day. The door, the core's hotspot, the eye and the lamps are
 * common to both and follow the story state.
 */
#include "game/presentation/sound/helpers.h"
#include "game/save/checkpoint.h"
#include "game/story/ai_flash.h"
#include "game/world/home/dressing.h"
#include "game/world/home/hotspots.h"
#include "game/world/home/rooms.h"
#include "game/world/home/ways.h"

namespace vq::home {
namespace {

using enum DayTime;

/// The great eye behind its glass.
Sprite eye(const State& state) {
  // The day is tested before the AI's status, so from the last day on the glass is broken whether
  // or not the AI is available.
  if (state.whichDay >= lastDay) return "sprColA_AIwindow_broken"_spr;
  const bool awake =
      state.whichDay != prologueDay && state.dayTime != evening && state.aiStatus == AiStatus::available;
  return awake ? "sprColA_AIwindow_on"_spr : "sprColA_AIwindow_off"_spr;
}

void ordinaryDay(RoomSetup& room) {
  room.add<objAIFlash>();
  // On the storm day no base music is started here, yet the intro sound is still stopped below.
  if (room.state.whichDay != stormDay) scr_colABGM(room.add<objSoundBGM>());
  room.add<objSoundStop>().stop("sndCutAFABintro"_snd);
  if (at(room.state, terraformingDay, waking)) fitting(room, "service-door", "sprAIroom_openDoor"_spr);
}

void endingChosen(RoomSetup& room) {
  room.add<objSoundBGM>().theme(room.state.whichEnd == Ending::vornal ? "sndBGMendVornal"_snd
                                                                      : "sndBGMendQuibri"_snd);
  room.add<objSoundStop>().stop("sndRiftMusicDrums"_snd);
}

}  // namespace

void core(RoomSetup& room) {
  const State& state = room.state;
  const bool last = room.id() == "aiRoom_act4"_room;

  openExit(room, "hub-door", {Way::front, {hubOfAct(state), {256, 124}}, "txt_clb_dr_hub"_txt},
           {.shut = last && state.whichDay == lastDay && state.dayTime < evening});
  room.place<objCoreAccess>("core");
  if (last)
    room.add<objCTRLcheckpoint>();
  else
    ordinaryDay(room);
  if (last && at(state, lastDay, evening)) endingChosen(room);

  fitting(room, "lens", eye(state));
  glow(room, "lens", {.size = {224, 64}, .a1 = 0.25, .colourTint = Tint::teal, .pulseTo = Vec{300, 128}});
  glow(room, "pool", {.size = {224, 96}, .a1 = 0.25});
  glow(room, "roll-lamp", {.size = {16, 16}, .a1 = 0.5, .colourTint = Tint::amber});
}

}  // namespace vq::home
