/*
 * Lists staged effects, each with a room, a backdrop plan, a number of frames and a function that
 * furnishes the room. exhibits() only builds the list; the functions run later, when a game sets
 * up the room. The outdoor scenes share one base that empties the room's layers, and the indoor
 * ones place their objects relative to the player.
 */
#include "gallery/exhibits.h"

#include "game/presentation/background.h"
#include "game/presentation/crt.h"
#include "game/presentation/glows.h"
#include "game/presentation/overlays.h"
#include "game/presentation/particles.h"
#include "game/presentation/props.h"
#include "game/presentation/rubble.h"
#include "game/presentation/shake.h"
#include "game/presentation/storm.h"
#include "game/presentation/weather.h"

namespace gallery {
namespace {

using namespace vq;

constexpr rt::Plan hall = "colAHallE"_plan;

/// A point of the view, once that has found the player.
Vec inView(RoomSetup& room, Vec point) {
  // The point {160, 120} falls on the player. With the player at {500, 300}, {60, 70} becomes
  // {400, 250}; without a player the point is taken as it is.
  const rt::Instance* player = room.game.player.get();
  return player ? player->position + point - Vec{160, 120} : point;
}

void backdrop(RoomSetup& room, Sprite picture, double y) {
  rt::Layer& layer = room.game.world.layers.emplace_back();
  layer.image = picture;
  layer.depth = 900;
  layer.offset.y = y;
}

// Removes whatever layers the room has, so a scene must add its further backdrops after this call,
// as snow() does.
void outdoors(RoomSetup& room, Sprite sky) {
  room.state.dayTime = DayTime::mission;
  room.game.world.layers.clear();
  backdrop(room, sky, -70);
  room.add<objBGCTRL>();
  room.add<objBGweather>();
}

void flight(RoomSetup& room) {
  outdoors(room, "bgIntroSky1"_spr);
  room.add<objPlayerSFX>(Splashes{.rainPuddles = true});
}

void lightning(RoomSetup& room) {
  // Set ahead of outdoors(), so that the state is in place before any object is added. lastDay()
  // keeps the same order.
  room.state.whichAct = 1;
  outdoors(room, "bgIntroSky1"_spr);
  room.add<objLightning1>();
}

void lastDay(RoomSetup& room) {
  room.state.whichDay = 16;
  outdoors(room, "bgMainIntroSky2"_spr);
  room.add<objEndRocksCTRL>();
  room.place<objCTRLsmoke>(Vec{160, 110});
}

void snow(RoomSetup& room) {
  outdoors(room, "bgIntroSky1"_spr);
  backdrop(room, "bgOutsideBack2"_spr, 64);
  backdrop(room, "bgOutsideMid1"_spr, 94);
  room.add<objCTRLbirds>();
}

void glows(RoomSetup& room) {
  double x = 0;
  // x grows before each use, so the five lights stand at 54, 108, 162, 216 and 270.
  for (const Colour tint : {Tint::blue, Tint::teal, Tint::pink, Tint::yellow, Tint::white})
    room.place<objLightSm>(inView(room, {x += 54, 70}), Glow{.colourTint = tint, .ignoreDark = true});
}

void props(RoomSetup& room) {
  // The inner call runs first, and what it returns is handed to the objLightBroken.
  room.place<objLightBroken>(inView(room, {60, 70}), room.place<objBrokenLight01>(inView(room, {60, 36})));
  room.place<objHallEPanel>(inView(room, {110, 70}));
  room.place<objDust1>(inView(room, {200, 70}));
  room.place<objSpores1>(inView(room, {250, 70}));
  room.place<objPuddleAnim1>(inView(room, {100, 130}));
  room.place<objRainSplash2>(inView(room, {220, 135}));
  room.place<objDroneL1>(inView(room, {260, 130}));
  room.add<objPlayerSFX>(Splashes{.rainSplash = true});
}

void quake(RoomSetup& room) {
  room.add<objFX_shake>();
  // The rubble spans 40 to 150 across the view, at the height of its upper edge.
  scr_FXrubble(room.game, inView(room, {40, 0}).x, inView(room, {150, 0}).x, inView(room, {}).y);
  room.place<objRubbleFall01>(inView(room, {200, 125}));
  room.place<objCTRLSteam>(inView(room, {260, 110}));
}

// Gives each overlay a plain function that fits the list below, with the same lights placed before
// the overlay is added.
template <typename Overlay>
void glowsUnder(RoomSetup& room) {
  glows(room);
  room.add<Overlay>();
}

}  // namespace

std::vector<Exhibit> exhibits() {
  // An entry without an occasion leaves it empty. `vq::lastDay` has to be qualified, because plain
  // `lastDay` is the function above.
  std::vector<Exhibit> all{
      {"flight", "cutMission1"_room, {}, 60, flight},
      {"lightning", "cutDayCount"_room, {}, 30, lightning},
      {"last-day", "cutEndVornal06"_room, {}, 200, lastDay, Occasion{vq::lastDay, DayTime::night}},
      {"snow-and-birds", "megadate01_00"_room, {}, 400, snow},
      {"glows", "commsA1F"_room, hall, 10, glows},
      {"power-cut", "commsA1F"_room, hall, 10, glowsUnder<objFXdark>},
      {"dim", "commsA1F"_room, hall, 10, glowsUnder<objFXdim>},
      {"pulse", "commsA1F"_room, hall, 20, glowsUnder<objFXlightPulse>},
      {"shafts", "commsA1F"_room, hall, 10, [](RoomSetup& room) { room.add<objLights>(); }},
      {"props", "commsA1F"_room, hall, 70, props},
      {"quake", "cav1mine01"_room, hall, 60, quake},
      {"night", "colAHallE"_room, hall, 10, [](RoomSetup& room) {
         room.state.dayTime = DayTime::night;
         glows(room);
       }}};
  int preset = 0;
  // A name's position is the number of its preset, from 0 for base to 7 for vhs, so a name put in
  // the middle would shift those after it. Each lambda keeps its own copy of the number.
  for (const std::string name : {"base", "bw", "composite", "rgb", "scanlines", "s-video", "tube", "vhs"})
    all.push_back({"crt-" + name, "commsA1F"_room, hall, 10, [chosen = CrtPreset{preset++}](RoomSetup& room) {
                     room.add<obj_Rastoline_PresetBase>(chosen);
                   }});
  return all;
}

}  // namespace gallery
