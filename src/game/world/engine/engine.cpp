/*
 * Builds the five rooms of a mission in which two switches stop an engine, and what beats in the
 * rooms stops with them. The progress keys of the switches are the shared state: animations and
 * lights look at them frame by frame, the sound reads them when a room is built, and the mission's
 * goals read them too. Both keys together, seen on entering the corridor, bring the trigger that
 * ends the mission, and the key of that ending unlocks the way out.
 */
#include "game/world/engine/engine.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/core/depths.h"
#include "game/core/scenery.h"
#include "game/dialogue/named_talks.h"
#include "game/dialogue/talk.h"
#include "game/dialogue/trigger.h"
#include "game/player/doors.h"
#include "game/player/switch.h"
#include "game/presentation/background.h"
#include "game/presentation/glows.h"
#include "game/presentation/overlays.h"
#include "game/presentation/weather.h"
#include "game/story/goals.h"
#include "game/world/furnishing.h"
#include "game/world/landing.h"

namespace vq {
namespace {

constexpr rt::Colour warningRed{232, 72, 64};
/// The house's lamps outside, which swell and fade with the beat.
constexpr Glow beatLamp{.size = {16, 16}, .a1 = 0.75, .colourTint = warningRed, .pulseTo = Vec{32, 32}};
/// The chime's blue-white, on whatever the engine lights from inside.
constexpr Glow chimeLight{.size = {96, 48}, .a1 = 0.3, .colourTint = Tint::blue, .pulseTo = Vec{120, 64}};
constexpr Glow workLamp{.size = {40, 24}, .a1 = 0.35, .colourTint = Tint::white};

std::vector<Key> bothSwitches() { return {"ter_switch01"_key, "ter_switch02"_key}; }
bool stopped(const Progress& progress) { return progress.allDone({"ter_switch01"_key, "ter_switch02"_key}); }

/// Something that runs for as long as the engine does here, and stops once its switches are off:
/// it stands still in `stopped`, or goes if there is none. Entered later, it is already stopped.
class objTerSwitchAnim : public Scenery {
 public:
  objTerSwitchAnim(Game& owner, Sprite running, Sprite stopped, std::vector<Key> switches)
      : Scenery(owner, running), stopped_(stopped), switches_(std::move(switches)) {
    frameRate = perTick(0.3);
  }

  void create() override { check(); }
  void beginStep() override { check(); }

 private:
  void check() {
    // Every key in the list must be done: with one of two, the thing runs on. Once it has halted,
    // the early return keeps the still picture from being set again each frame. An empty list
    // would count as done at once.
    if (halted_ || !std::ranges::all_of(switches_, [this](Key key) { return progress.done(key); })) return;
    halted_ = true;
    if (!stopped_) {
      visible = false;
      return;
    }
    sprite = stopped_;
    frame = 0;
    frameRate = 0;
  }

  Sprite stopped_;
  std::vector<Key> switches_;
  bool halted_ = false;
};

/// What a light of the beat does once its switches are off.
enum class Stopped { steady, out };

/// A light that swells at each stroke of the engine, once in nine seconds, and fades until the next.
/// Those of a room begin together, so they keep time with each other.
class objTerBeatLight : public objLightSm {
 public:
  objTerBeatLight(Game& owner, const Glow& settings, std::vector<Key> switches, Stopped stopped)
      : objLightSm(owner, settings),
        rest_(settings.size),
        peak_(settings.pulseTo.value_or(settings.size)),
        switches_(std::move(switches)),
        stopped_(stopped) {
    // The target is already kept in `peak_`, and is cleared on the glow so that step() alone sets
    // the size. Where the settings give no target, `peak_` equals `rest_` and the light keeps one
    // size.
    glow.pulseTo.reset();
  }

  void step() override {
    constexpr int strokeFrames = 9 * rt::framesPerSecond;
    constexpr double rising = 0.06;  ///< The share of the stroke in which it swells.
    // Once the keys are all done the light drops straight to its resting size, wherever it was in
    // the stroke, and is then left lit or hidden as `stopped_` says.
    if (std::ranges::all_of(switches_, [this](Key key) { return progress.done(key); })) {
      glow.size = rest_;
      visible = stopped_ == Stopped::steady;
    } else {
      const double phase = static_cast<double>(frames_++ % strokeFrames) / strokeFrames;
      // Climbs from 0 to 1 over the first 0.06 of the stroke, then falls in a straight line over
      // the other 0.94. At phase 0.03 the swell is 0.5, at 0.06 it is 1, and at 0.53 it is 0.5
      // again; a light that goes from 16 to 32 is then 24 across.
      const double swell = phase < rising ? phase / rising : 1 - (phase - rising) / (1 - rising);
      glow.size = rest_ + (peak_ - rest_) * swell;
    }
    // Comes last, so that the base class works with the size of this frame and not of the one
    // before.
    objLightSm::step();
  }

 private:
  Vec rest_;
  Vec peak_;
  std::vector<Key> switches_;
  Stopped stopped_;
  int frames_ = 0;
};

objTerBeatLight& beatLight(RoomSetup& room, Where where, const Glow& settings, std::vector<Key> switches,
                           Stopped stopped = Stopped::out) {
  return room.place<objTerBeatLight>(where, settings, std::move(switches), stopped);
}

/// Light on the curve of the tube's glass.
class objTerTubeShine : public Object {
 public:
  explicit objTerTubeShine(Game& owner) : Object(owner) {
    sprite = "sprTerraTubeShine"_spr;
    alpha = 0.65;
    depth = depths::particles;
  }
};

/// Whatever stands on a wall, behind everything that walks.
template <typename Kind>
Kind& onWall(Kind& thing) {
  thing.noDepth = true;
  thing.depth = depths::onWall;
  return thing;
}

/// Every way in and out of a room here is one of the engine's own doors.
Doorway byEngineDoor(Way way, Arrival to, TextRef label) { return {way, to, label, "doorEngine"_room}; }

/// Inside: the theme, and the beat for as long as the engine runs.
void indoors(RoomSetup& room) {
  objSoundBGM& sound = room.add<objSoundBGM>().theme("sndBGMterra"_snd);
  // Decided when the room is built, and by both switches: after only one of them, a room entered
  // later still gets the beat.
  if (stopped(room.progress))
    room.add<objSoundStop>().stop("sndTerraBeat"_snd);
  else
    sound.ambience("sndTerraBeat"_snd, 0.8);
}

/// A cut-off, moved once, with two fingers.
void cutOff(RoomSetup& room, Key key, Sprite running, Sprite stopped) {
  // The key recorded here is the one that the room's animations and lights wait for. Give them the
  // same key, or they run on after the cut-off.
  switchAt(room, "switch",
           {.globSet = key,
            .sprOrig = running,
            .sprOK = stopped,
            .useSound = "sndTerraShutdown1"_snd,
            .again = says("termDone"_txt)});
}

void landingGround(RoomSetup& room) {
  landing(room, {.intro = {.globSet = "ter_tr0"_key},
                 .wayIn = byEngineDoor(Way::back, {"terraTube"_room, {142, 162}}, "txt_ter_dr0"_txt)});
  room.add<objSoundStop>().stop("sndBGMterra"_snd).stop("sndTerraBeat"_snd);
  // These two stay lit at their resting size once the engine has stopped, while the light on the
  // stack takes the default and goes out.
  for (const char* lamp : {"lamp-1", "lamp-2"})
    beatLight(room, lamp, beatLamp, bothSwitches(), Stopped::steady);
  beatLight(room, "stack", {.size = {160, 48}, .a1 = 0.25, .colourTint = Tint::blue, .pulseTo = Vec{220, 72}},
            bothSwitches());
  for (const char* puddle : {"splash-1", "splash-2"}) room.place<objRainSplash2>(puddle);
}

void tube(RoomSetup& room) {
  indoors(room);
  room.add<objBGCTRL>();
  openExit(room, "way-out", byEngineDoor(Way::front, {"terraStart"_room, "way-in"}, "txt_ter_dr0e"_txt));
  // An arrival names a spot in the room it leads to, so the names pair up: this door arrives at
  // the corridor's "way-out", and that one arrives back at "corridor-door". To rename a spot,
  // change the doorway on the other side as well.
  openExit(room, "corridor-door",
           byEngineDoor(Way::back, {"terraHall01"_room, "way-out"}, "txt_ter_dr1"_txt));
  for (const char* pane : {"shine-1", "shine-2"}) room.place<objTerTubeShine>(pane);
  glow(room, "door-lamp", workLamp);
}

void mainCorridor(RoomSetup& room) {
  indoors(room);
  // The lock waits for the key of the mission's ending and not for the switches, so the door
  // depends on the trigger that is spawned when this room starts.
  lockExit(room, "way-out", byEngineDoor(Way::front, {"terraTube"_room, "corridor-door"}, "txt_ter_dr1e"_txt),
           {.triggerLock = "ter_trDone"_key, .pg1 = "txt_ter_dr1e_lck1"_txt});
  openExit(room, "guidance-door",
           byEngineDoor(Way::left, {"terraRoom01"_room, "way-out"}, "txt_ter_dr3"_txt));
  openExit(room, "control-door",
           byEngineDoor(Way::right, {"terraRoom02"_room, "way-out"}, "txt_ter_dr4"_txt));
  // The corridor shows the engine as a whole and waits for both switches; the machines in the two
  // side rooms wait for their own switch alone.
  onWall(room.place<objTerSwitchAnim>("beat", "sprTerHallBeat"_spr, "sprTerHallBeat_off"_spr,
                                      std::vector{"ter_switch01"_key, "ter_switch02"_key}));
  beatLight(room, Vec{196, 108}, chimeLight, bothSwitches());
  glow(room, "door-lamp", workLamp);
}

void guidanceRoom(RoomSetup& room) {
  indoors(room);
  openExit(room, "way-out",
           byEngineDoor(Way::right, {"terraHall01"_room, "guidance-door"}, "txt_ter_drH"_txt));
  cutOff(room, "ter_switch01"_key, "sprTerSwitch01"_spr, "sprTerSwitch01_off"_spr);
  onWall(room.place<objTerSwitchAnim>("arms", "sprTerRoom01Beat"_spr, "sprTerRoom01Beat_off"_spr,
                                      std::vector{"ter_switch01"_key}));
  beatLight(room, "console-glow", chimeLight, {"ter_switch01"_key});
  glow(room, "door-lamp", workLamp);
}

void surfaceControl(RoomSetup& room) {
  indoors(room);
  openExit(room, "way-out", byEngineDoor(Way::left, {"terraHall01"_room, "control-door"}, "txt_ter_drH"_txt));
  cutOff(room, "ter_switch02"_key, "sprTerSwitch02"_spr, "sprTerSwitch02_off"_spr);
  // Both racks and the screen stop with the second switch, whatever state the first is in.
  const std::vector off{"ter_switch02"_key};
  onWall(
      room.place<objTerSwitchAnim>("rack-left", "sprTerRoom02RackL"_spr, "sprTerRoom02RackL_off"_spr, off));
  onWall(
      room.place<objTerSwitchAnim>("rack-right", "sprTerRoom02RackR"_spr, "sprTerRoom02RackR_off"_spr, off));
  onWall(room.place<objTerSwitchAnim>("server", "sprTerRunScreen"_spr, "sprTerRunScreen_off"_spr, off));

  // The keys of these three are the ones that the goals count for `ter_tr4`, so a key changed here
  // must be changed there too.
  glintingThing(room, "table", "ter_table"_key, "sprTerTable1"_spr);
  glintingThing(room, "ossek", "ter_ossekBody"_key, "sprTerOssekBody"_spr, Find::bodyItem);
  glintingThing(room, "tarvel", "ter_tarvelBody"_key, "sprTerTarvelBody"_spr, Find::bodyItem);

  beatLight(room, "board-glow", chimeLight, {"ter_switch02"_key});
  glow(room, "door-lamp", workLamp);
}

MissionDef mission() {
  return {
      .mission = {Site::terraforming},
      .start = {"terraStart"_room, landingPad},
      .missionCP2 = "terraStart"_room,
      .missionAudio = SoundGroup::engine,
      .doneKey = "ter_trDone"_key,
      .date = "megadate02_00"_room,
      .wayOut = Destination{"terraStart"_room, {124, 124}},
      .occasion = {10},
      .goals =
          [](GoalCheck& check) {
            // Each room flickers for its own switch: with only the first one off, the guidance
            // room flickers and surface control does not.
            if ((check.in("terraRoom01"_room) && check.done("ter_switch01"_key)) ||
                (check.in("terraRoom02"_room) && check.done("ter_switch02"_key)))
              check.game.ensure<objFXflicker>();
            // All three things lie in this room, so the talk can come with the last of them, in
            // whatever order they are found. The switches play no part in it.
            if (check.in("terraRoom02"_room) &&
                check.done({"ter_table"_key, "ter_tarvelBody"_key, "ter_ossekBody"_key}))
              check.give(objTrigTerTr4, "ter_tr4"_key);
          },
      .goalsAtRoomStart =
          [](Game& game) {
            // Looking only at the start of the corridor is enough, because neither switch is in
            // it: whoever moves the second one has to come back in through here.
            if (game.room() != "terraHall01"_room ||
                !game.progress.allDone({"ter_switch01"_key, "ter_switch02"_key}))
              return;
            game.ensure<objFXflicker>();
            // Entered again after the ending, the corridor still flickers but spawns no second
            // trigger. Without a player it spawns none either.
            if (game.player && !game.progress.touched("ter_trDone"_key)) spawnTrigger(game, objTrigDoneTer);
          },
      .triggers =
          {
              {objTrigTerTr4, [](Game&) { return one({.globSet = "ter_tr4"_key}); }},
              {objTrigDoneTer, [](Game&) { return missionDone("ter_trDone"_key); }},
          },
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the engine's rooms.
void describeEngineRooms(Rooms& rooms) {
  rooms.describe("terraStart"_room, {.weather = Weather::rain, .clouds = true});
  rooms.describe("terraTube"_room, {.backdrop = Backdrop::tube, .boltHeight = 64});
}

}  // namespace

void addEngineRooms(Content& content) {
  // The mission goes in first, since the rooms are added to what it returns. The names given here
  // must match those used by the doorways, the goals and the descriptions.
  Rooms& rooms = addMission(content, mission());
  rooms.add("terraStart"_room, landingGround);
  rooms.add("terraTube"_room, tube);
  rooms.add("terraHall01"_room, mainCorridor);
  rooms.add("terraRoom01"_room, guidanceRoom);
  rooms.add("terraRoom02"_room, surfaceControl);
  describeEngineRooms(content.rooms);
}

}  // namespace vq
