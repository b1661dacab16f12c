/*
 * Fills the holo chamber and the control room. holoChamber() serves both the usual chamber and the
 * act 4 one: the day and the hour decide its door, sounds and lights, and only chair() looks at
 * the room id as well. The storm day and the last day are exceptions that chair() and sound()
 * share through disrupted(). controlRoom() leans far less on the story state and has the
 * projector's beam in common with the chamber.
 */
#include <utility>

#include "game/core/scenery.h"
#include "game/dialogue/hotspot.h"
#include "game/dialogue/scan_item.h"
#include "game/presentation/bob.h"
#include "game/presentation/sound/helpers.h"
#include "game/world/home/dressing.h"
#include "game/world/home/readings.h"
#include "game/world/home/rooms.h"
#include "game/world/home/ways.h"

namespace vq::home {
namespace {

using enum DayTime;

/// The days on which the chamber keeps no ordinary hours.
bool disrupted(const State& state) { return state.whichDay == stormDay || state.whichDay == lastDay; }

void chair(RoomSetup& room) {
  const State& state = room.state;
  // On the last day the act 4 room is ready at any hour and the other only at waking; every other
  // day, the storm day included, is ready at night. If there is no inspection either, a disrupted
  // day leaves the chair without a hotspot, so on the storm day's evening it offers nothing.
  const bool ready = state.whichDay == lastDay ? state.dayTime == waking || room.id() == "holoSim_act4"_room
                                               : state.dayTime == night;
  if (ready)
    hotspot(room, "chair", {.myLabel = "txt_clb_date1"_txt, .whichRoom = "cutHoloSim"_room});
  else if (inspecting(state))
    inspection(room, "chair", "cla_holosim02"_key);
  else if (!disrupted(state))
    hotspot(room, "chair", {.myLabel = "txt_clb_holoCPU"_txt});
}

void sound(RoomSetup& room) {
  State& state = room.state;
  if (!disrupted(state)) scr_colABGM(room.add<objSoundBGM>());
  objSoundBGM& tone = roomTone(room, "sndAMBholosim"_snd);
  if (at(state, stormEve, afterDate)) {
    // The wind goes into slot 2, since roomTone() has just filled slot 1, and it plays through the
    // same sound object. Unlike the tone, it is not marked thisRoomSFX.
    state.currentAmb[2] = "sndColB1gustingWind"_snd;
    tone.loop({.useSound = "sndColB1gustingWind"_snd, .channel = Channel::music});
  }
  room.add<objSoundStop>().stop("sndShipHum"_snd);
}

void lightColumns(RoomSetup& room) {
  const std::pair<const char*, Colour> columns[] = {
      {"radove", Tint::teal}, {"vozi", Tint::blue}, {"vovera", Tint::pink}, {"rizodu", Tint::amber}};
  for (const auto& [column, tint] : columns)
    glow(room, column, {.size = {32, 56}, .a1 = 0.45, .colourTint = tint});
}

/// The simulator's test figure.
class objHadrel : public Scenery {
 public:
  explicit objHadrel(Game& owner) : Scenery(owner, "sprHadrel"_spr) { frameRate = perTick(0.7); }

 private:
  Bob bob_{this, 6_ticks};
};

const Glow projectorBeam{.size = {16, 24}, .a1 = 0.3, .colourTint = Tint::yellow, .pulseTo = Vec{64, 96}};

}  // namespace

void holoChamber(RoomSetup& room) {
  const State& state = room.state;
  const bool last = state.whichDay == lastDay;
  // The last day lets the player out in the morning only.
  openExit(room, "hall-door", {Way::right, {commandHallOfAct(state), {156, 156}}, "txt_clb_dr_holoex"_txt},
           {.shut = last && state.dayTime != morning});
  chair(room);
  sound(room);

  // After waking on the last day the records are gone, and the four columns of light go with them.
  const bool erased = last && state.dayTime != waking;
  room.show("records", !erased);
  if (!erased) lightColumns(room);
  if (afterDark(state)) glow(room, "dome", {.size = {360, 200}, .a1 = 0.25, .colourTint = Tint::pink});
  nightLamps(room, {Vec{370, 75}}, Tint::amber);  // The lamp over the door to the hall.
  glow(room, "pad-glow", projectorBeam);
  glow(room, "chair-glow",
       {.size = {80, 56}, .a1 = afterDark(state) ? 0.45 : 0.1, .colourTint = Tint::amber});
}

void controlRoom(RoomSetup& room) {
  openExit(room, "hall-door", backToQuarters(room.state));
  room.place<objHadrel>("figure");
  scanItem(room, "plinth",
           {.globSet = "spe_hadrel01"_key, .first = pages({0, 1, 2}), .again = anyRemark(room.game, 1)});

  // roomTone() would mark this sound as the room's own, while here only the server-room loop
  // carries that mark. Slot 1 therefore has to be set by hand.
  room.state.currentAmb[1] = "sndAMBholosim"_snd;
  room.add<objSoundBGM>()
      .loop({.useSound = "sndBGMserverRoom"_snd, .channel = Channel::music, .thisRoomSFX = true})
      .loop({.useSound = "sndAMBholosim"_snd, .channel = Channel::music});
  // The base music is held at volume 0 rather than stopped; it is on the same channel as the two
  // loops above.
  room.add<objSoundVol>().hold({.useSound = "sndBGMColA"_snd, .vol = 0, .channel = Channel::music});

  glow(room, "beam", {.size = {196, 196}, .a1 = 0.2, .colourTint = Tint::teal});
  // Two glows share this place: the wide teal one and the pulsing beam that also stands on the
  // chamber's pad.
  glow(room, "beam", projectorBeam);
}

}  // namespace vq::home
