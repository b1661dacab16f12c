/*
 * Builds the flights between the colony and the missions, from the take-off shots through the
 * steered flight to the landing. Both directions share their builders, and a Heading of 1 or -1
 * flips sprites, speeds and destinations. The day in the state decides which rooms follow and
 * which sounds carry on, and the homeward flights meet again at the approach and the power-down,
 * which gives the player back control.
 */
#include <array>
#include <functional>

#include "game/core/depths.h"
#include "game/player/floor.h"
#include "game/presentation/background.h"
#include "game/presentation/glows.h"
#include "game/presentation/sound/room_sound.h"
#include "game/presentation/storm.h"
#include "game/presentation/weather.h"
#include "game/scenes/clock.h"
#include "game/scenes/credit_card.h"
#include "game/scenes/flight.h"
#include "game/scenes/scenes.h"
#include "game/scenes/staging.h"
#include "game/story/director.h"

namespace vq {
namespace {

/// The strip of black rocks that rushes past in front of a flight.
class objFGCTRL : public Object {
 public:
  objFGCTRL(Game& owner, Heading heading) : Object(owner) {
    depth = -500;
    // The rocks run against the shuttle: flying out, to the right, they move left by 12 pixels a
    // tick.
    velocity.x = perTick(-12 * signOf(heading));
  }

  void draw(Draw& draw) override {
    draw_sprite_tiled_horizontal(draw, "sprOutsideFore3"_spr, {position.x, 148});
  }
};

/// The shuttle, shooting past the camera.
class FlyBy : public Reel {
 public:
  FlyBy(Game& owner, Heading heading, std::function<void()> gone)
      : Reel(owner, "sprCutShuttle4"_spr, {.rate = 0.6, .mirrored = heading == Heading::out}),
        gone_(std::move(gone)) {
    // The shuttle waits for ten ticks while its sound approaches, then crosses at 20 pixels a
    // tick.
    after(10_ticks, [this, heading] { velocity.x = perTick(20 * signOf(heading)); });
  }

  void endStep() override {
    constexpr double margin = 96;
    // While it waits the speed is zero and the right-hand test applies, so the starting x must be
    // less than the room's width plus 96. After that, a shuttle flying left is gone at -96 and one
    // flying right at the width plus 96.
    if (velocity.x < 0 ? position.x > -margin : position.x < world.plan().size.width + margin) return;
    // The callback runs before the removal because it belongs to this object.
    gone_();
    remove();
  }

 private:
  std::function<void()> gone_;
};

/// The place's own music and ambience stay behind. The opening's theme and the rift's drums fly along.
void leaveSoundsBehind(RoomSetup& room) {
  // On the prologue day, and for the last day's take-off towards home, the early return leaves the
  // current sounds playing through the change of rooms.
  if (room.state.whichDay == prologueDay ||
      (room.state.whichDay == lastDay && room.id() == "cutShuttle1"_room))
    return;
  objSoundStop& stopper = room.add<objSoundStop>().stop("sndBGMmissionSuccess"_snd, StopFade::twoSeconds);
  // Music and ambience are held in layers, and each layer gets its own stop, so none is left
  // sounding under the flight.
  for (const auto& layers : {room.state.currentMusic, room.state.currentAmb})
    for (const Sound sound : layers) stopper.stop(sound, StopFade::twoSeconds);
}

void outdoors(RoomSetup& room) {
  skyOfTheDay(room);
  room.add<objBGCTRL>();
  room.add<objCutRain>();
}

/// A close shot of the take-off: a still of the hull, and what moves on it.
Director& takeOffShot(RoomSetup& room, Heading heading, Sprite hull, Sprite movement, Room next,
                      int depth = 0) {
  // The hull is drawn one depth further back than its moving part, and both are mirrored together,
  // so the two reels stay aligned in either direction.
  const bool mirrored = heading == Heading::out;
  outdoors(room);
  return scene(room)
      .shows(hull, {.mirrored = mirrored, .depth = depth + 1})
      .shows(movement, {.holdAt = 11, .mirrored = mirrored, .depth = depth})
      .cutAt(45_ticks, next);
}

// Going out, only the last day has a room of its own. Going home, the prologue gets the drive with
// the credits, and other days enter cutMission1b at {128, 90}, where the player steers.
Next afterTakeOff(const State& state, Heading heading) {
  if (heading == Heading::out)
    return {state.whichDay == lastDay ? "cutMissionRift"_room : "cutMission1"_room, offStage};
  return state.whichDay == prologueDay ? Next{"cutIntroDrive"_room, offStage}
                                       : Next{"cutMission1b"_room, {128, 90}};
}

void addTakeOff(Rooms& rooms, Heading heading, std::array<Room, 4> shots) {
  // The builders capture by value because they are kept and run after addTakeOff has returned;
  // each needs its own copy of the heading and the list of shots.
  const auto hatch = [=](RoomSetup& room) {
    takeOffShot(room, heading, "sprCutShuttleSide"_spr, "sprCutShuttle1"_spr, shots[1])
        .sound(20_ticks, "sndShuttleDoor"_snd);
    leaveSoundsBehind(room);
  };
  const auto cockpit = [=](RoomSetup& room) {
    // With this depth the moving part lies at two less than the weather and the hull at one less,
    // so both are drawn in front of the rain.
    constexpr int outOfTheRain = depths::weather - 2;
    takeOffShot(room, heading, "sprCutShuttleNose"_spr, "sprCutShuttle2"_spr, shots[2], outOfTheRain)
        .sound(0_ticks, "sndCutHoverPowerUp"_snd)
        .sound(7_ticks, "sndShuttleLights"_snd)
        .vibrate(7_ticks, 0.5);
  };
  const auto gear = [=](RoomSetup& room) {
    takeOffShot(room, heading, "sprCutShuttlePad"_spr, "sprCutShuttle3"_spr, shots[3])
        .sound(15_ticks, "sndShuttleGear"_snd);
  };
  const auto flyBy = [=](RoomSetup& room) {
    const bool out = heading == Heading::out;
    // The destination is settled while the room is built and copied into the callback. The
    // Director is captured by reference, so it has to live for as long as the reel that calls it.
    const Next next = afterTakeOff(room.state, heading);
    outdoors(room);
    Director& director =
        scene(room)
            .sound(0_ticks, out ? "sndCutHovershipFlyby2LR"_snd : "sndCutHovershipFlyby2"_snd)
            .stopsVibration();
    // The shuttle starts off to one side, at -90 going out and at 410 going home, and the fade
    // begins eight ticks after it has left the other.
    room.place<FlyBy>(Vec{out ? -90.0 : 410, 96}, heading,
                      [&director, next] { director.fadeAt(8_ticks, next); });
  };
  rooms.add(shots[0], hatch, "cutShuttle1"_plan);
  rooms.add(shots[1], cockpit, "cutShuttle2"_plan);
  rooms.add(shots[2], gear, "cutShuttle3"_plan);
  rooms.add(shots[3], flyBy, "cutShuttle4"_plan);
}

/// The landscape, and the shuttle for the player to steer over it.
void flight(RoomSetup& room, Heading heading) {
  const bool out = heading == Heading::out;
  room.add<objBGCTRL>();
  room.add<objFGCTRL>(heading);
  room.add<objBGweather>();
  room.add<objLightning1>();
  // The colony drifts the same way as the rocks but at a quarter of a pixel a tick, 48 times
  // slower, which makes it look far away.
  room.place<objIntroColA>(out ? "colony-behind" : "colony-ahead", -0.25 * signOf(heading));
  // These blocks bound the area that the shuttle can be steered in, since its step tests for them
  // before moving.
  for (const char* wall : {"ceiling", "ground", "left-edge", "right-edge"}) room.place<objBlock>(wall);
  // The shuttle is placed before the sound object, which needs a reference to it for the splashes.
  auto& shuttle = room.place<objIntroShuttle>(out ? "outbound" : "homebound", heading);
  room.add<objPlayerSFX>(Splashes{.shuttle = shuttle, .rainPuddles = true});
  for (const Vec puddle : {Vec{70, 162}, Vec{160, 156}, Vec{250, 164}}) room.place<objAgr1splash1>(puddle);
  heardHere(room, "sndAmbRain1"_snd, 0.5);
}

void flightTheme(RoomSetup& room) {
  room.add<objSoundBGM>().loop(
      {.useSound = "sndBGMhovership"_snd, .vol = 0.75, .channel = Channel::music, .thisRoomSFX = true});
}

void flightOut(RoomSetup& room) {
  flight(room, Heading::out);
  if (room.state.whichDay >= firstDay) flightTheme(room);
  // Only a morning becomes a mission; a flight at another time of day leaves the time as it is.
  if (room.state.dayTime == DayTime::morning) room.state.dayTime = DayTime::mission;
  scene(room).fadeAt(240_ticks, {"loadMission"_room, room.state.whichMis.point});
}

void flightHome(RoomSetup& room) {
  flight(room, Heading::home);
  // The theme stays out of the prologue and the last day, the same two days on which
  // leaveSoundsBehind can let the earlier music play on.
  if (room.state.whichDay >= firstDay && room.state.whichDay < lastDay) flightTheme(room);
  room.add<objDaytime>(objDaytime::When::roomEnd, DayTime::back);
  scene(room).fadeAt(240_ticks, {"cutShuttleHome"_room, offStage});
}

void firstFlight(RoomSetup& room) {
  flight(room, Heading::home);
  room.show("low-cloud");
  // The start timer fires at tick 60 and the card then shows for 90 ticks, so it begins to fade
  // out at tick 150, well before the room does at 300.
  room.add<objTitleCredits>("ui_txt_cr03"_txt).start.arm(60_ticks);
  scene(room).fadeAt(300_ticks, {"cutShuttleHome"_room, offStage});
}

void approach(RoomSetup& room) {
  outdoors(room);
  // Once rft_tr0 is done the colony is shown as in the last act, whatever the current act says.
  // The same key breaks the colony on the horizon during the flight.
  room.game.world.layer("colony")->image =
      colonyInAct(room.done("rft_tr0"_key) ? lastAct : room.state.whichAct);
  scene(room)
      .shows("sprCutShuttleHome"_spr, {.holdAt = 11})
      .sound(0_ticks, "sndCutHovershipFlyby2"_snd)
      .cutAt(45_ticks, {"cutPowerDown"_room, offStage});
}

void powerDown(RoomSetup& room) {
  State& state = room.state;
  // Only the prologue's landing shows a credit card and lets the opening's music fade out, over
  // four seconds.
  if (state.whichDay == prologueDay) {
    room.add<objTitleCredits>("ui_txt_cr04"_txt).start.arm(60_ticks);
    room.add<objSoundStop>().stop("sndBGMintro"_snd, StopFade::fourSeconds);
  }
  skyOfTheDay(room);
  room.add<objWhichAct>();
  heardHere(room, "sndRainRoof01"_snd, 0.6);
  glow(room, "porch-lamp", {.size = {70, 70}, .a1 = 0.25, .colourTint = Tint::yellow});
  room.place<Reel>("dustpan", "sprCutPowerDownDustpan"_spr, Playback{.rate = 0.2, .depth = -10});
  scene(room)
      .shows("sprCutPowerDown"_spr, {.rate = 0.2, .once = true})
      .sound(60_ticks, "sndCutPowerDown"_snd)
      .vibrate(75_ticks, 0.15, 20_ticks)
      .fadeAt(224_ticks, {"loadColA"_room, shuttleBay.point})
      .closing([&state] {
        // The credit card sets titleScreen when it is built, so it has to be cleared here before
        // play resumes. The player is shown again and the holds are handed back at the same
        // moment.
        state.titleScreen = state.hidePlayer = false;
        state.holds.handBackAll();
      });
}

/// Rain over hills that rush by, with bolts striking, under the sky that the last day tears.
RoomTraits flightUnderTheStorm(Flight way) {
  return {.weather = Weather::rain,
          .tornSkyHeight = -70,
          .backdrop = Backdrop::flight,
          .flight = way,
          .boltHeight = 40};
}

}  // namespace

void addFlightScenes(Rooms& rooms) {
  rooms.meet(Occasion{firstDay});
  addTakeOff(rooms, Heading::out,
             {"cutShuttle1a"_room, "cutShuttle2a"_room, "cutShuttle3a"_room, "cutShuttle4a"_room});
  addTakeOff(rooms, Heading::home,
             {"cutShuttle1"_room, "cutShuttle2"_room, "cutShuttle3"_room, "cutShuttle4"_room});
  // These traits serve both the ordinary departure and the last day's, so the offset of the torn
  // sky has to be set before either room is added.
  RoomTraits outbound = flightUnderTheStorm(Flight::out);
  outbound.tornSkyLeft = 128;
  rooms.add("cutMission1"_room, flightOut, outbound, "cutFlight"_plan);
  // The last day's departure, under the sky that the day tears.
  rooms.meet(Occasion{lastDay});
  rooms.add("cutMissionRift"_room, flightOut, outbound, "cutFlight"_plan);
  // Returns to the first day after the single room of the last day; without this the homeward
  // flight would be registered under the last day too.
  rooms.meet(Occasion{firstDay});
  RoomTraits homeward = flightUnderTheStorm(Flight::home);
  homeward.risingRocks = true;
  rooms.add("cutMission1b"_room, flightHome, homeward, "cutFlight"_plan);
  rooms.meet(Occasion{prologueDay});
  rooms.add("cutIntroDrive"_room, firstFlight, flightUnderTheStorm(Flight::home), "cutFlight"_plan);
  rooms.meet(Occasion{firstDay});
  rooms.add("cutShuttleHome"_room, approach, {.tornSkyHeight = -32});
  // On the last day the sky is torn above the shuttle as it takes off for home.
  rooms.describe("cutShuttle1"_room, {.tornSkyHeight = 12});
  // The torn sky is described for the homeward shots alone; the outward ones have names ending in
  // "a" and get no such height.
  rooms.describe("cutShuttle2"_room, {.tornSkyHeight = -12});
  rooms.describe("cutShuttle4"_room, {.tornSkyHeight = -32});
  rooms.add("cutPowerDown"_room, powerDown);
}

}  // namespace vq
