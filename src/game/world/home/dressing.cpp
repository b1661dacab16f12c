/*
 * Builds the shared look and sound of the base's rooms from the story state. showAct() and
 * showSky() work on layers that the room's picture already has, and do nothing where these are
 * absent; the other functions add objects at places the caller names. Much of the light hangs on
 * afterDark(): daylight and dust are added before it, the porch light and small lamps after it.
 */
#include "game/world/home/dressing.h"

#include <string>

#include "game/presentation/props.h"
#include "game/world/home/calendar.h"

namespace vq::home {
namespace {

Sprite skyOf(const State& state) {
  // The first match wins: the last act's rift hides even the night, and the night hides the storm.
  if (state.whichAct == lastAct) return "sprColAskyRift"_spr;
  if (afterDark(state)) return "sprColAskyNight"_spr;
  // Being in the storm act is not enough for a stormy sky: a later day of that act is calm by
  // daylight, until whichAct passes stormAct.
  const bool stormy = state.whichDay == stormDay || state.whichAct > stormAct ||
                      (state.whichDay == stormEve && state.dayTime >= DayTime::back);
  return stormy ? "sprColAskyStorm"_spr : "sprColAskyCalm"_spr;
}

}  // namespace

void showAct(RoomSetup& room) {
  rt::Layer* shown = nullptr;
  for (int act = 0; act <= lastAct; ++act) {
    rt::Layer* layer = room.game.world.layer("act" + std::to_string(act));
    if (!layer) continue;
    layer->visible = false;
    // The first layer found is taken even if it lies ahead, so that something shows. With act1 and
    // act3 in act 2, act1 is shown; with act3 alone, act3 is.
    if (!shown || act <= room.state.whichAct) shown = layer;
  }
  if (shown) shown->visible = true;
}

void showSky(RoomSetup& room) {
  if (rt::Layer* sky = room.game.world.layer("sky")) sky->image = skyOf(room.state);
}

rt::Instance& fitting(RoomSetup& room, Where where, Sprite sprite, int depth) {
  auto& thing = room.place<objParAnim>(where, sprite);
  thing.noDepth = true;
  thing.depth = depth;
  return thing;
}

void leak(RoomSetup& room, Where where) {
  if (afterStorm(room.state)) room.place<objParAnim>(where, "sprColAdrip"_spr);
}

void daylight(RoomSetup& room, Where where, bool flicker) {
  if (!afterDark(room.state))
    glow(room, where, {.size = {64, 48}, .a1 = 0.3, .colourTint = Tint::pink, .flicker = flicker});
}

void dustInDaylight(RoomSetup& room, Where where) {
  if (!afterDark(room.state)) room.place<objDust1>(where);
}

void porchLight(RoomSetup& room, Where where) {
  if (afterDark(room.state)) glow(room, where, {.size = {88, 56}, .a1 = 0.35, .colourTint = Tint::amber});
}

void nightLamps(RoomSetup& room, std::initializer_list<Where> places, Colour tint) {
  if (!afterDark(room.state)) return;
  for (const Where& where : places) glow(room, where, {.size = {16, 16}, .a1 = 0.5, .colourTint = tint});
}

objSoundBGM& roomTone(RoomSetup& room, Sound sound, double vol) {
  // Slot 1 holds the room's tone, so a second call in one room would overwrite the first. The
  // returned object can take further loops, as the holo chamber does with its wind.
  room.state.currentAmb[1] = sound;
  return room.add<objSoundBGM>().loop(
      {.useSound = sound, .vol = vol, .channel = Channel::music, .thisRoomSFX = true});
}

}  // namespace vq::home
