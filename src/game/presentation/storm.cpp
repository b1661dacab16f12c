#include "game/presentation/storm.h"

#include <array>
#include <optional>

#include "game/core/depths.h"
#include "game/player/rumble.h"
#include "game/presentation/chance.h"
#include "game/presentation/drawing.h"

namespace vq {
namespace {

constexpr std::array indoorThunder{sndColB1thunderInside1, sndColB1thunderInside2, sndColB1thunderInside3};
constexpr std::array outdoorThunder{sndThunderL, sndThunderM, sndThunderR};
constexpr std::array thunderStrengths{0.25, 0.5, 0.6};
constexpr std::array bolts{"sprLightning1"_spr, "sprLightning2"_spr, "sprLightning3"_spr};

/// The scenes in which `objThunderSFX` does the thunder.
constexpr RoomList stormScenes{Room::cut_day05_storm01, Room::cut_day05_storm02,
                               Room::cut_day05_afterCheck01};

std::optional<double> boltHeightIn(Room room) {
  switch (room) {
    case Room::mainIntro:
    case Room::riftMain: return 316;
    case Room::cutMission1:
    case Room::cutMission1b:
    case Room::cutIntroDrive:
    case Room::cutDayCount: return 40;
    case Room::terraTube: return 64;
    default: return std::nullopt;
  }
}

}  // namespace

objThunderSFX::objThunderSFX(Game& owner) : Object(owner) {
  persistent = true;
  after(2_ticks, [this] {
    sound_ = game.random.pick(indoorThunder);
    thunder_.arm(between(game, 5_ticks, 30_ticks));
  });
}

void objThunderSFX::roll() {
  if (!game.mixer.playing(sound_)) game.playEffect(sound_, quiet ? 0.5 : 1);
  if (rumbleMe)
    after(1_ticks, [this] {
      scr_startRumble(game, game.random.pick(thunderStrengths));
      after(30_ticks, [this] { stopVibration(game); });
    });
  thunder_.arm(between(game, 30_ticks, 75_ticks));
}

void objThunderSFX::roomStart() {
  const auto endIf = [this](bool over) {
    if (!over) return;
    stopVibration(game);
    remove();
  };
  const auto distantOn = [this](int day) {
    quiet = true;
    if (!at(state, day, DayTime::back)) remove();
  };
  switch (game.room()) {
    case Room::colAPlayerRoom: return endIf(afterDark(state));
    case Room::cutBedtime1: return endIf(state.whichDay == stormDay);
    case Room::cutHoloSim:
    case Room::cutEndVornal01: return endIf(true);
    case Room::colAhub: return distantOn(stormEve);
    case Room::colAMission: return distantOn(lastDay);
    case Room::cut_day05_storm01: quiet = true; break;
    case Room::cut_day16_end00:
      quiet = true;
      rumbleMe = false;
      break;
    case Room::aiRoom_act4:
      rumbleMe |= quiet;
      quiet = false;
      break;
    default: break;
  }
}

void objThunderSFX::roomEnd() {
  if (game.room() == Room::cut_day05_afterCheck01) remove();
}

objLightning1::objLightning1(Game& owner) : Object(owner) { flash_.arm(2_ticks); }

void objLightning1::roomStart() {
  throughWindows_ = game.room() == Room::colB2ICUR2;
  if (throughWindows_) depth = depths::lightningOutside;
  blinkFast_ = state.whichDay == lastDay || isAmong(game.room(), {Room::cutDayCount, Room::cutEndVornal06});
}

void objLightning1::flash() {
  blink_ = 1;
  if (isAmong(game.room(), stormScenes)) return;
  sound_ = game.random.pick(outdoorThunder);
  thunder_.arm(between(game, 5_ticks, 30_ticks));

  constexpr double margin = 64;
  const Rect view = world.camera.view();
  if (const std::optional<double> height = boltHeightIn(game.room()))
    game.spawnAt<objLightning>(somewhereIn(game, {view.x + margin, *height, view.width - 2 * margin, 0}));
  if (game.room() == Room::mainIntro) {
    hold_.arm(15_ticks);
    state.tileFilter = true;
  }
}

void objLightning1::step() {
  if (blink_ == 0 || hold_.running()) return;
  blink_ -= perTick(0.05);
  if (rt::greater(blink_, 0)) return;
  blink_ = 0;
  flash_.arm(blinkFast_ ? between(game, 15_ticks, 90_ticks) : between(game, 60_ticks, 240_ticks));
}

void objLightning1::draw(Draw& draw) {
  if (throughWindows_ && blink_ > 0) wash(draw, rt::white, blink_);
}

void objLightning1::drawOverlay(Draw& draw) {
  if (!throughWindows_ && blink_ > 0) wash(draw, rt::white, blink_);
}

objLightning::objLightning(Game& owner) : Object(owner) {
  sprite = game.random.pick(bolts);
  frameRate = perTick(0.4);
  depth = depths::bolt;
}

void objGUIRumble::roomStart() {
  switch (game.room()) {
    case Room::cut_day05_storm01:
      vibrate(15_ticks, 45_ticks, 0.2);
      vibrate(60_ticks, 90_ticks, 0.4);
      vibrate(90_ticks, 120_ticks, 0.25);
      break;
    case Room::cut_day05_storm02:
    case Room::cut_day05_afterCheck02:
      vibrate(30_ticks, 60_ticks, 0.2);
      vibrate(75_ticks, 90_ticks, 0.4);
      break;
    case Room::introCredits:
      if (state.rumble) after(60_ticks, [this] { stopVibration(game); });
      break;
    default: break;
  }
}

void objGUIRumble::vibrate(Ticks from, Ticks to, double strength) {
  after(from, [this, strength] {
    // A cue takes over from a vibration that is running.
    state.rumble = false;
    scr_startRumble(game, strength);
    state.rumble = true;
  });
  after(to, [this] { stopVibration(game); });
}

void objGUIRumble::roomEnd() {
  if (state.rumble) stopVibration(game);
}

}  // namespace vq
