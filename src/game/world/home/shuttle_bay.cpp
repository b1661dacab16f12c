/*
 * Furnishes the shuttle bay, where the hatch leads to the map and the door leads back to the
 * command hall of the current act. The mission start, AI flash, checkpoint and message objects are
 * added on every visit, whatever the day.
 */
#include "game/dialogue/trigger.h"
#include "game/presentation/markers.h"
#include "game/presentation/sound/helpers.h"
#include "game/presentation/storm.h"
#include "game/save/checkpoint.h"
#include "game/scenes/evening.h"
#include "game/story/ai_flash.h"
#include "game/story/missions.h"
#include "game/world/home/dressing.h"
#include "game/world/home/hotspots.h"
#include "game/world/home/readings.h"
#include "game/world/home/rooms.h"
#include "game/world/home/ways.h"

namespace vq::home {

void shuttleBay(RoomSetup& room) {
  const State& state = room.state;
  room.add<objMissionStart>();
  room.add<objAIFlash>();
  room.add<objCTRLcheckpoint>();
  // A game that resumes here reaches the cabin too late in the day to hear of the message there.
  room.add<objMsgCTRL>();

  openExit(room, "hall-door", {Way::back, {commandHallOfAct(state), {256, 186}}, "txt_clb_dr_hlF"_txt});
  room.place<objMissionSelect>("hatch");
  // Shares the hatch's spot with the way to the map, and is gone once cla_holosim02 is done.
  if (inspecting(state) && !room.done("cla_holosim02"_key)) inspection(room, "hatch", "cla_shuttle02"_key);
  trigger(room, "apron", objTrigColAMission);

  // On stormDay, and on the last day outside back, neither branch runs and the bay gets no
  // objSoundBGM.
  if (at(state, lastDay, DayTime::back)) {
    room.add<objSoundBGM>().theme("sndRiftMusicDrums"_snd);
    room.game.ensure<objThunderSFX>();
  } else if (state.whichDay != stormDay && state.whichDay != lastDay) {
    scr_colABGM(room.add<objSoundBGM>());
  }

  room.add<objGUIshadow>(0);
  daylight(room, "gate-glow");
  glow(room, "hatch-glow", {.size = {48, 48}, .a1 = 0.2, .colourTint = Tint::amber});
  glow(room, "door-glow", {.size = {48, 24}, .a1 = 0.3, .colourTint = Tint::teal});
  nightLamps(room, {"gate-left", "gate-right", "rack-lamp"});
}

}  // namespace vq::home
