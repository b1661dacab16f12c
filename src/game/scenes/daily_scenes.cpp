/*
 * Builds the rooms of the colony's daily routine: the day's card, waking, talks with the AI,
 * bedtime, the simulator, messages and the storm. Each builder fills a room with reels, sounds and
 * story objects, and a Director or a story object then carries the player on to the next room.
 * What must survive a change of room travels in the shared state, such as the bedtime pose that
 * one shot picks and the next one reads. Traits are described first, then each room is registered
 * under the occasion that was last set.
 */
#include <algorithm>

#include "game/presentation/background.h"
#include "game/presentation/drawing.h"
#include "game/presentation/glows.h"
#include "game/presentation/sound/helpers.h"
#include "game/presentation/storm.h"
#include "game/presentation/weather.h"
#include "game/save/checkpoint.h"
#include "game/scenes/clock.h"
#include "game/scenes/core.h"
#include "game/scenes/evening.h"
#include "game/scenes/scenes.h"
#include "game/scenes/staging.h"
#include "game/scenes/talks.h"
#include "game/story/ai_flash.h"
#include "game/story/director.h"
#include "game/story/missions.h"
#include "game/terminal/terminal.h"

namespace vq {
namespace {

constexpr rt::Plan bunkSide = "cutBunk"_plan;

/// Night lifts from the colony while the day's card is awaited. On a bad morning it never quite does.
class Daybreak : public Object {
 public:
  // The second argument is the ceiling that the light climbs to, from 0 for night to 1 for full
  // day.
  Daybreak(Game& owner, double fullLight) : Object(owner), fullLight_(fullLight) { depth = 100; }

  void step() override {
    constexpr double sunrise = 40;
    // The smaller of the two trims the last step, so the light lands on its ceiling and later
    // gains are zero. Full light takes about 210 ticks; a ceiling of 0.35 is reached after about
    // 74.
    const double gain = std::min(perTick(1.0 / 210), fullLight_ - light_);
    light_ += gain;
    // The layer moves by the gain and not to a set height, so its own starting offset is kept.
    // Over a whole dawn it travels 40 pixels, and with a ceiling of 0.35 it stops after 14.
    world.layerInSlot(0)->offset.y -= gain * sunrise;
    // The stars fade twice as fast as the light grows and are gone at half light; the floor keeps
    // alpha from turning negative after that.
    world.layer("stars")->alpha = std::max(1 - 2 * light_, 0.0);
  }

  void draw(Draw& draw) override {
    constexpr Colour night{44, 62, 140};
    // Each channel runs from its night value to 255. Red starts at 44 and reaches 117 at a light
    // of 0.35; at full light all three are 255, and multiplying by white leaves the picture
    // unchanged.
    const auto lifted = [this](std::uint8_t dark) {
      return static_cast<std::uint8_t>(dark + (255 - dark) * light_);
    };
    wash(draw, {lifted(night.red), lifted(night.green), lifted(night.blue)}, 1, rt::Blend::multiply);
  }

 private:
  double fullLight_;
  double light_ = 0;
};

void dayCard(RoomSetup& room) {
  room.add<objDayCount>();
  room.add<objWhichAct>();
  const int day = room.state.whichDay;
  // Lightning replaces the stars and the reel on the doorstep on both of these days, but the gale,
  // the dim dawn and the gusting wind belong to the storm day alone.
  const bool stormy = day == stormDay || day == lastDay;
  skyOfTheDay(room);
  room.show("gale", day == stormDay);
  room.show("stars", !stormy);
  room.add<objBGCTRL>();
  room.add<Daybreak>(day == stormDay ? 0.35 : 1);
  room.add<objBGweather>();
  if (stormy)
    room.add<objLightning1>().depth = 1;  // Behind the card.
  else
    room.place<Reel>("doorstep", "sprCutDayDustpan"_spr, Playback{.rate = 0.15, .depth = 50});
  glow(room, "dome", {.size = {40, 30}, .a1 = 0.3, .colourTint = Tint::teal, .pulseTo = Vec{60, 46}});
  room.add<objSoundStop>()
      .stop("sndBGMColA"_snd, StopFade::twoSeconds)
      .stop("sndAmbColA1"_snd, StopFade::twoSeconds);
  heardHere(room, "sndAmbRain1"_snd, 0.7);
  if (day == stormDay) room.add<objSoundBGM>().loop({.useSound = "sndColB1gustingWind"_snd});
}

void wakeUp(RoomSetup& room) {
  skyOfTheDay(room);
  heardHere(room, "sndRainOnGlass"_snd, 0.4);
  // The Director holds the waking reel at frame 21 and fades to the bedside after 80 ticks, where
  // the player gets control back facing front left.
  room.add<Director>()
      .shows("sprCutWakeup"_spr, {.holdAt = 21, .depth = -900})
      .sound(0_ticks, "sndWakeup1"_snd, 0.5)
      .vibrate(50_ticks, 0.25, 8_ticks)
      .fadeAt(80_ticks, bedside)
      .backToPlay(Way::frontLeft);
}

void stormOutside(RoomSetup& room, Room next) {
  // The thunder object outlasts its use here: callAfterStorm is the scene that removes it, once
  // the window is clear.
  room.game.ensure<objThunderSFX>();
  room.add<objLightning1>();
  room.add<objGUIRumble>();
  room.add<objSoundBGM>().loop({.useSound = "sndColB1gustingWind"_snd});
  heardHere(room, "sndAmbRain1"_snd);
  scene(room).fadeAt(210_ticks, next);
}

enum class Window { rain, storm, clear };

/// The bunk from the side, in the dark or by one of its lamps.
void bunk(RoomSetup& room, std::string_view lighting, Window window = Window::rain) {
  room.show(lighting);
  room.show("storm-sky", window == Window::storm);
  room.show("gale", window == Window::storm);
  room.show("rain", window == Window::rain);
  room.show("clouds", window == Window::rain);
  // The tape depends on the act and not on the window, so it stays up after the storm has passed.
  room.show("tape", room.state.whichAct >= stormAct);
  // A clear window is silent. Rain on the glass plays at 0.3 on ordinary nights and at 0.8 in the
  // storm.
  if (window != Window::clear) heardHere(room, "sndRainOnGlass"_snd, window == Window::storm ? 0.8 : 0.3);
}

/// Tally speaks to the sleeper from the terminal by the bed.
void callToSleeper(RoomSetup& room, Window window) {
  // The storm window alone decides between the alarm and the quiet call, for both the lighting and
  // the sleeper's reel, so the two cannot disagree.
  const bool alarm = window == Window::storm;
  bunk(room, alarm ? "alarm" : "called", window);
  room.place<Reel>("sleeper", alarm ? "sprCutSleeperAlarm"_spr : "sprCutSleeper"_spr, Playback{.rate = 0.1});
  room.place<Reel>("screen", "sprCutBunkEyes"_spr, blinking);
  glow(room, "screen", {.size = {70, 60}, .a1 = 0.25, .colourTint = Tint::teal});
}

/// The calls of the days that have one of their own.
void specialCall(RoomSetup& room, Key key, Window window) {
  // The state set below prepares for what follows the talk: the story ends at the bedside in a
  // playable room, where the player should stand facing front left.
  callToSleeper(room, window);
  room.state.aiStatus = AiStatus::available;
  room.state.day4Flash = false;
  room.state.whichWay = Way::frontLeft;
  room.add<objAIStory>(
      Story{.globSet = key, .whichRoom = bedside.room, .whereTo = bedside.point, .nextIsPlayable = true});
}

// The storm has two parallel routes. This one leads through the call in cut_day05_storm02 and sets
// a checkpoint; stormGoesOn shows the same view without a checkpoint and leads to the bed instead.
void stormBreaks(RoomSetup& room) {
  stormOutside(room, "cut_day05_storm02"_room);
  room.add<objCTRLcheckpoint>();
}

void stormGoesOn(RoomSetup& room) { stormOutside(room, "cut_day05_afterCheck02"_room); }

void stormCall(RoomSetup& room) {
  specialCall(room, "cut_day05_storm02"_key, Window::storm);
  scr_colAstopBGM(room.add<objSoundStop>());
  room.add<objLightning1>();
  room.add<objGUIRumble>();
}

void nightCall(RoomSetup& room) {
  callToSleeper(room, Window::rain);
  room.add<objAIStory_night>();
  room.add<objAIFlash>();
  scr_colAstopBGM(room.add<objSoundStop>());
}

void callAfterStorm(RoomSetup& room) {
  specialCall(room, "cut_day05_night"_key, Window::clear);
  // The thunder object and the wind loop were both started by the earlier storm rooms, so both
  // must be ended here, or they would be heard behind a clear window.
  room.game.world.removeAll<objThunderSFX>();
  room.add<objSoundStop>().stop("sndColB1gustingWind"_snd, StopFade::twoSeconds);
  // This day's bed does not pass through the goodnight room, where other evenings become night.
  room.add<objDaytime>(objDaytime::When::roomEnd, DayTime::night);
}

void callAfterEngine(RoomSetup& room) {
  specialCall(room, "cut_day10_night"_key, Window::rain);
  scr_colAstopBGM(room.add<objSoundStop>());
}

void morningTalk(RoomSetup& room) {
  showCore(room, CoreScreen::listening);
  room.add<objAIStory_morn>();
  room.add<objAIFlash>();
}

void syncCheck(RoomSetup& room) {
  showCore(room, CoreScreen::syncing);
  // The boot sound starts with the room, and the fade to the sync talk follows 90 ticks later with
  // its own arrival point.
  scene(room).sound(0_ticks, "sndTermBootUp"_snd).fadeAt(90_ticks, {"cut_day01_sync"_room, {144, 190}});
}

void syncTalk(RoomSetup& room) {
  showCore(room, CoreScreen::listening);
  room.place<Reel>("socket", "sprCutSyncLead"_spr, Playback{.rate = 0.1, .depth = -600});
  room.add<objAIStory_sync>();
  room.add<objMissionComplete>();
}

// The value is kept in state.curBedtime between two rooms. The second shot tests for sitsOnTheEdge
// alone, so whatever else is stored there plays the version with the sheet.
enum Bedtime { turnsBackTheSheet, sitsOnTheEdge };

void firstBedtimeShot(RoomSetup& room) {
  // A draw from 0 to 10 against 5 gives either version about half of the time.
  const bool sits = room.game.random.real(0, 10) > 5;
  // The choice is stored because the next room is built separately; drawing again there could join
  // the start of one version to the end of the other.
  room.state.curBedtime = sits ? sitsOnTheEdge : turnsBackTheSheet;
  room.show("sheet", !sits);
  scene(room)
      .blocksControl()
      .shows(sits ? "sprCutBedtime4"_spr : "sprCutBedtime1"_spr, playOnce)
      .sound(10_ticks, sits ? "sndBedtimeSit"_snd : "sndBedtimeSheet"_snd)
      .cutAt(30_ticks, "cutBedtime2"_room);
}

void secondBedtimeShot(RoomSetup& room) {
  const bool sits = room.state.curBedtime == sitsOnTheEdge;
  room.show("desk", !sits);
  // The two versions end differently. The seated one cuts once its reel holds, so its length
  // follows the animation, while the other cuts at a fixed 30 ticks.
  Director& director = scene(room).shows(sits ? "sprCutBedtime5"_spr : "sprCutBedtime2"_spr, playOnce);
  if (sits)
    director.sound(30_ticks, "sndBedtimeHelmRemove"_snd).onHold([](Director& self) {
      self.cutAt(0_ticks, "cutBedtime3"_room);
    });
  else
    director.sound(15_ticks, "sndBedtimeHelmet"_snd).cutAt(30_ticks, "cutBedtime3"_room);
}

// The Director is handed back so that a caller can add to the scene: bedAfterDate also blocks
// control and hides the fog, while bedInStorm takes it as it is.
Director& fallIntoBed(RoomSetup& room, Window window, Room next) {
  bunk(room, "dark", window);
  return scene(room)
      .shows("sprCutBedAfterDate"_spr, playOnce)
      .sound(15_ticks, "sndGenericClothingShuffle3"_snd)
      .fadeAt(15_ticks, next);
}

void lampOff(RoomSetup& room) {
  scene(room)
      .shows("sprCutBedtime3"_spr, playOnce)
      .sound(15_ticks, "sndBedtimeSwitch"_snd)
      .cutAt(30_ticks, "cutGoodnight"_room);
}

void bedAfterDate(RoomSetup& room) {
  fallIntoBed(room, Window::rain, "cutGoodnight"_room).blocksControl().hidesFog();
  scr_colAstopBGM(room.add<objSoundStop>());
}

void bedInStorm(RoomSetup& room) {
  fallIntoBed(room, Window::storm, "cut_day05_night"_room);
  room.add<objGUIRumble>();
}

void goodnight(RoomSetup& room) {
  bunk(room, "dark");
  room.place<Reel>("sleeper", "sprCutSleeper"_spr, Playback{.rate = 0.1});
  room.add<objGoodnight>();
  // The change to night waits for the end of the room because objGoodnight reads the time of day
  // when its fade is over. Were it already night by then, an evening would skip the night talk and
  // go straight to the next day's card.
  if (!afterDark(room.state)) room.add<objDaytime>(objDaytime::When::roomEnd, DayTime::night);
}

void enterSimulator(RoomSetup& room) {
  State& state = room.state;
  // On the evening of the last day the chair leads to the ending instead of a date. The flag is
  // worked out once and copied into the closing step, so the destination and the filter follow the
  // same answer.
  const bool forGood = state.whichDay == lastDay && state.dayTime == DayTime::evening;
  heardHere(room, "sndCutHolo"_snd);
  if (state.whichDay == stormEve)
    room.add<objSoundStop>().stop("sndColB1gustingWind"_snd, StopFade::twoSeconds);
  scene(room)
      .blocksControl()
      .shows("sprCutHoloSim"_spr, {.once = true, .depth = 400})
      .fadeAt(60_ticks, forGood ? "cutEndQuibri00"_room : "cutDateStart"_room)
      .closing([&state, forGood] { state.hideFilter |= !forGood; });
}

void leaveSimulator(RoomSetup& room) {
  // Undoes the filter setting that enterSimulator makes on its way to a date.
  room.state.hideFilter = false;
  heardHere(room, "sndAMBholosim"_snd);
  scene(room)
      .blocksControl()
      .shows("sprCutHoloExit"_spr, {.once = true, .depth = 400})
      .fadeAt(60_ticks, besideChair)
      .backToPlay();
}

void takeItem(RoomSetup& room) {
  Game& game = room.game;
  room.state.hidePlayer = room.state.hideAI = true;
  // The return point is copied into the hold handler while the room is being built, so a later
  // change to the state does not redirect this scene. The cut waits for the reel to hold, and
  // closing then brings the music back up.
  room.add<Director>()
      .blocksControl()
      .shows("sprCutTakeItem"_spr, playOnce)
      .sound(0_ticks, "sndGenericClothingShuffle3"_snd)
      .sound(15_ticks, "sndPlayerTakeItem"_snd)
      .sound(15_ticks, "sndPlayerTakeItem2"_snd)
      .vibrate(15_ticks, 0.25, 15_ticks)
      .onHold([back = room.state.returnPoint](Director& self) { self.cutAt(1_ticks, back); })
      .backToPlay()
      .stopsVibration()
      .closing([&game] {
        // Only the first music layer is restored, and only if it is playing at a gain above zero,
        // so a silenced track stays silent. The return to the player's chosen volume takes 500
        // milliseconds.
        const Sound music = game.state.currentMusic[0];
        if (game.mixer.playing(music) && game.mixer.gain(music) > 0)
          game.mixer.setGain(music, game.options.musicVol, 500);
      });
}

void offerMessage(RoomSetup& room) {
  scrTerminal(room.game, TerminalKind::message);
  // The order of the two answers matters, since byAnswer pairs with it: the first leads to the
  // message named in state.whichMsg, the second straight to the closing shot.
  const Script offer = eitherOr("txt_msg_one_radove"_txt, {"txt_msg_read"_txt, "txt_msg_ansYes"_txt},
                                {"txt_msg_ext"_txt, "txt_msg_ansNo"_txt});
  room.add<objAIStory>(Story{.globSet = "int_msgStart"_key,
                             .first = offer,
                             .byAnswer = {room.state.whichMsg, "msgEnd"_room},
                             .dontSet = true});
}

// Both ways out of the offer can end here, and the player returns to the stored point, facing the
// back.
void closeMessage(RoomSetup& room) {
  scene(room)
      .blocksControl()
      .shows("sprCutTerminalOff"_spr, playOnce)
      .sound(12_ticks, "sndBedtimeSwitch"_snd)
      .fadeAt(20_ticks, room.state.returnPoint)
      .backToPlay(Way::back);
}

/// What the weather, the storm and the AI make of the scenes of the days.
void describeDailyScenes(Rooms& rooms) {
  rooms.describe("cutDayCount"_room, {.weather = Weather::rain,
                                      .clouds = true,
                                      .backdrop = Backdrop::colony,
                                      .fastLightning = true,
                                      .boltHeight = 40,
                                      .clearOfNightFog = true,
                                      .fadeClearsAfter = 15_ticks});
  rooms.describe("cut_day01_morn"_room, {.aiFlash = AiFlash::firstMorning});
  rooms.describe("cut_day01_night"_room, {.aiFlash = AiFlash::firstNight});
  rooms.describe("cutBedtime1"_room, {.thunder = Thunder::stopsOnStormDay});
  rooms.describe("cutHoloSim"_room, {.thunder = Thunder::stops});

  // The storm scenes bring their own thunder, and shake the pad to it.
  const std::vector<RumbleCue> rolls{{30_ticks, 60_ticks, 0.2}, {75_ticks, 90_ticks, 0.4}};
  rooms.describe(
      "cut_day05_storm01"_room,
      {.thunder = Thunder::quiet,
       .thunderFromScene = true,
       .rumbles = {{15_ticks, 45_ticks, 0.2}, {60_ticks, 90_ticks, 0.4}, {90_ticks, 120_ticks, 0.25}}});
  // This room and cut_day05_afterCheck02 share one set of rumbles, so a change to the cues is felt
  // on both routes through the storm.
  rooms.describe("cut_day05_storm02"_room, {.thunderFromScene = true, .rumbles = rolls});
  rooms.describe("cut_day05_afterCheck01"_room,
                 {.thunder = Thunder::stopsAfterRoom, .thunderFromScene = true});
  rooms.describe("cut_day05_afterCheck02"_room, {.rumbles = rolls});
  rooms.describe("cut_day16_end00"_room, {.thunder = Thunder::quietAndStill});
}

}  // namespace

// The order of the calls carries meaning: an occasion set with meet holds for the rooms added
// after it, up to the next meet. Moving an add across one of those lines gives its room another
// day or time.
void addDailyScenes(Rooms& rooms) {
  describeDailyScenes(rooms);
  rooms.meet(Occasion{firstDay, DayTime::morning});
  rooms.add("cutDayCount"_room, dayCard);
  rooms.add("cutMorning"_room, wakeUp);
  rooms.add("cut_day01_morn"_room, morningTalk, coreCloseUp);
  rooms.add("cutSyncCheck"_room, syncCheck, coreCloseUp);
  rooms.add("cut_day01_sync"_room, syncTalk, coreCloseUp);
  rooms.add("cut_day01_night"_room, nightCall, bunkSide);
  rooms.add("cutTakeItem"_room, takeItem);
  rooms.add("msgStart"_room, offerMessage, "cutTerminal"_plan);
  rooms.add("msgEnd"_room, closeMessage, "cutTerminal"_plan);

  rooms.meet(Occasion{firstDay, DayTime::night});
  rooms.add("cutBedtime1"_room, firstBedtimeShot);
  rooms.add("cutBedtime2"_room, secondBedtimeShot);
  rooms.add("cutBedtime3"_room, lampOff);
  rooms.add("cutBedAfterDate"_room, bedAfterDate, bunkSide);
  rooms.add("cutGoodnight"_room, goodnight, bunkSide);
  rooms.add("cutHoloSim"_room, enterSimulator, "cutHoloChair"_plan);
  rooms.add("cutHoloExit"_room, leaveSimulator, "cutHoloChair"_plan);

  rooms.meet(Occasion{terraformingDay, DayTime::evening});
  rooms.add("cut_day10_night"_room, callAfterEngine, bunkSide);

  // The rooms of both storm routes are registered together, and the two meet again in
  // cut_day05_night.
  rooms.meet(Occasion{stormDay, DayTime::morning});
  rooms.add("cut_day05_storm01"_room, stormBreaks, "cutStorm"_plan);
  rooms.add("cut_day05_storm02"_room, stormCall, bunkSide);
  rooms.add("cut_day05_afterCheck01"_room, stormGoesOn, "cutStorm"_plan);
  rooms.add("cut_day05_afterCheck02"_room, bedInStorm, bunkSide);
  rooms.add("cut_day05_night"_room, callAfterStorm, bunkSide);
}

}  // namespace vq
