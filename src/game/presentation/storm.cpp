/*
 * Times the storm's thunder, flashes, bolts and vibration from the traits of the current room and
 * the day held in the state. objThunderSFX persists across rooms and adjusts or removes itself as
 * they start and end. objLightning1 runs a loop in which a timer starts a flash, step fades it,
 * and the end of the fade arms the timer again. objGUIRumble turns the room's cues into delayed
 * starts and stops.
 */
#include "game/presentation/storm.h"

#include <array>
#include <optional>

#include "game/core/depths.h"
#include "game/player/rumble.h"
#include "game/presentation/chance.h"
#include "game/presentation/drawing.h"

namespace vq {
namespace {

constexpr std::array indoorThunder{"sndColB1thunderInside1"_snd, "sndColB1thunderInside2"_snd,
                                   "sndColB1thunderInside3"_snd};
constexpr std::array outdoorThunder{"sndThunderL"_snd, "sndThunderM"_snd, "sndThunderR"_snd};
constexpr std::array thunderStrengths{0.25, 0.5, 0.6};
constexpr std::array bolts{"sprLightning1"_spr, "sprLightning2"_spr, "sprLightning3"_spr};

const RoomTraits& traitsHere(const Game& game) { return game.content.rooms.traitsOf(game.room()); }

}  // namespace

objThunderSFX::objThunderSFX(Game& owner) : Object(owner) {
  persistent = true;
  // The sound is chosen in the same callback that arms the timer, so roll cannot run before the
  // choice. The first roll comes about 7 to 32 ticks after creation, and one sound serves the
  // object's whole life.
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
  switch (traitsHere(game).thunder) {
    case Thunder::stopsAfterDark: return endIf(afterDark(state));
    case Thunder::stopsOnStormDay: return endIf(state.whichDay == stormDay);
    case Thunder::stops: return endIf(true);
    case Thunder::distantOnStormEve: return distantOn(stormEve);
    case Thunder::distantOnLastDay: return distantOn(lastDay);
    case Thunder::quiet: quiet = true; break;
    case Thunder::quietAndStill:
      quiet = true;
      rumbleMe = false;
      break;
    case Thunder::loud:
      // This must read quiet before the next line clears it. Coming from quietAndStill, quiet is
      // true and so rumbleMe becomes true again; if the thunder was loud already, rumbleMe keeps
      // its value.
      rumbleMe |= quiet;
      quiet = false;
      break;
    case Thunder::rollsOn:
    case Thunder::stopsAfterRoom: break;
  }
}

void objThunderSFX::roomEnd() {
  // The trait is read on leaving, so the thunder still rolls throughout the room that ends it.
  if (traitsHere(game).thunder == Thunder::stopsAfterRoom) remove();
}

objLightning1::objLightning1(Game& owner) : Object(owner) { flash_.arm(2_ticks); }

void objLightning1::roomStart() {
  const RoomTraits& traits = traitsHere(game);
  throughWindows_ = traits.lightningThroughWindows;
  if (throughWindows_) depth = depths::lightningOutside;
  blinkFast_ = state.whichDay == lastDay || traits.fastLightning;
}

void objLightning1::flash() {
  blink_ = 1;
  const RoomTraits& traits = traitsHere(game);
  if (traits.thunderFromScene) return;
  sound_ = game.random.pick(outdoorThunder);
  thunder_.arm(between(game, 5_ticks, 30_ticks));

  // The zero height pins the bolt to boltHeight, while the margin keeps it off the sides: a view
  // 320 wide at x 100 allows x from 164 to 356.
  constexpr double margin = 64;
  const Rect view = world.camera.view();
  if (traits.boltHeight)
    game.spawnAt<objLightning>(
        somewhereIn(game, {view.x + margin, *traits.boltHeight, view.width - 2 * margin, 0}));
  if (traits.lightningHoldsFilter) {
    hold_.arm(15_ticks);
    state.tileFilter = true;
  }
}

void objLightning1::step() {
  // While hold_ runs, the blink stays at full strength. The next flash is armed only once the fade
  // has ended.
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
  const RoomTraits& traits = traitsHere(game);
  for (const RumbleCue& cue : traits.rumbles) vibrate(cue.from, cue.to, cue.strength);
  // Cues start later through their own callbacks, so this looks at a vibration already running as
  // the room starts.
  if (traits.rumbleStopsAfter && state.rumble)
    after(*traits.rumbleStopsAfter, [this] { stopVibration(game); });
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
