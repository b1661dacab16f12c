/*
 * Builds the opening as a chain of rooms: the first credit, the edge of the rift, the waking
 * shots, the vignettes, and the asking, confirming and entering of the player's name.
 * addOpeningScenes registers a setup function for each room, and the game moves on by the room
 * names those functions hand to directors, talks, hotspots and fades. A renamed room therefore has
 * to be changed where it is added, where it is described and where another room leads to it. What
 * must outlast a room goes into the game's state: the AI's status, the name, and at the end the
 * day and the time of day.
 */
#include <array>

#include "game/core/scenery.h"
#include "game/dialogue/hotspot.h"
#include "game/dialogue/text_box.h"
#include "game/dialogue/trigger.h"
#include "game/player/player.h"
#include "game/presentation/background.h"
#include "game/presentation/glows.h"
#include "game/presentation/particles.h"
#include "game/presentation/sound/helpers.h"
#include "game/presentation/storm.h"
#include "game/presentation/weather.h"
#include "game/scenes/camera_target.h"
#include "game/scenes/core.h"
#include "game/scenes/credit_card.h"
#include "game/scenes/flight.h"
#include "game/scenes/scenes.h"
#include "game/scenes/staging.h"
#include "game/story/ai_flash.h"
#include "game/story/ai_story.h"
#include "game/story/director.h"
#include "game/story/scene_flags.h"
#include "game/terminal/terminal.h"
#include "game/text/language.h"

namespace vq {
namespace {

// Used both for the way out of the confirmation and for the start in aiRoom, so moving it moves
// both.
constexpr Vec atTheCore{160, 190};

// The loop started by heardHere ends with its room, so a scene that wants rain has to call this
// again even when the scene before it was rainy.
void rainOutside(RoomSetup& room, double volume) {
  room.add<objBGweather>();
  heardHere(room, "sndAmbRain1"_snd, volume);
}

/// Holds the picture on which the title's pan ended, while a speck of a shuttle crosses it.
void firstCard(RoomSetup& room) {
  // The shuttle is placed relative to this point, so view and speck move together: {1035, 843}
  // plus {-8, 96} puts it at {1027, 939}.
  constexpr Vec view{1035, 843};
  room.game.world.camera.position = view;
  rt::Layer& clouds = *room.game.world.layer("bgClouds3up");
  // The clouds take up the phase kept in the state; starting from the layer's own offset would
  // make them jump as the room changes.
  clouds.offset.x = room.state.cloudTransitionPhase.x;
  clouds.speed.x = -2;
  room.place<Reel>(view + Vec{-8, 96}, "sprCutDistantShuttle"_spr).velocity = {0.62, -0.08};
  room.add<objShowHide>();
  // Names the same next room as the cut at the end of this function, so the two have to be changed
  // together.
  room.add<objScene>("mainIntro"_room);
  room.add<objGUIRumble>();
  room.add<objSoundStop>().stop("sndBGMtitleLoop"_snd, StopFade::twoSeconds);
  room.add<objSoundBGM>().theme("sndBGMintro"_snd);
  room.add<objTitleCredits>("ui_txt_cr01"_txt).start.arm(1_ticks);
  scene(room).cutAt(151_ticks, "mainIntro"_room);
}

/// The camera comes down through the clouds to the end of the road, where Tally finds the player.
void edgeOfTheRift(RoomSetup& room) {
  Game& game = room.game;
  State& state = room.state;
  state.hidePlayer = false;
  state.whichWay = Way::back;
  state.aiStatus = AiStatus::busy;
  game.ensure<objPlayer>().placeAt(room.area("start").corner());
  room.add<objTitleCredits>("ui_txt_cr02"_txt);
  room.place<objCreditTrigger>("credit");

  // Runs when the pan arrives, long after this setup has returned, so it captures just the game.
  // The greeting's trigger is spawned here and not laid out in the room, which keeps the greeting
  // from starting while the camera is still moving.
  const auto hail = [&game] {
    game.state.hideAI = false;
    game.state.aiAlpha = 1;
    const auto greeting = [](Talk& talk) {
      talk.say("txt_int_tr1_01"_txt).say("txt_int_tr1_02"_txt).say("txt_int_tr1_03"_txt);
    };
    game.spawn<objTriggerVert1>(TriggerSettings{.globSet = "int_tr1"_key, .first = greeting}).followsPlayer =
        true;
  };
  room.place<objFollowMe>("pan-start",
                          Pan{.panTo = {656, 368}, .speed = {2, 2}, .slowWithin = 16, .onArrival = hail});
  // True only while a text box shows the greeting's third line. The finished texts are compared,
  // not their names, so if the greeting comes to end on another line, the name has to be changed
  // here too.
  room.add<objAIFlash>([&game] {
    const objTextBox* box = game.world.find<objTextBox>();
    return box && box->page().text == game.texts["txt_int_tr1_03"_txt];
  });
  // However soon the player leaves, the core has to answer them at home.
  room.add<Director>().closing([&state] { state.aiStatus = AiStatus::available; });
  hotspot(room, "hatch", {.myLabel = "txt_int_shut"_txt, .whichRoom = "cutShuttle1"_room});

  room.add<objBGCTRL>();
  room.add<objLightning1>();
  rainOutside(room, 0.7);
  room.add<objPlayerSFX>(Splashes{.rainSplash = true});
  glow(room, "hatch-glow", {.size = {70, 60}, .a1 = 0.2, .colourTint = Tint::yellow});
  glow(room, "rift-glow", {.size = {300, 70}, .a1 = 0.3, .pulseTo = Vec{340, 100}});
  for (const char* puddle : {"puddle-1", "puddle-2", "puddle-3"}) room.place<objRainSplash2>(puddle);
}

// Registers the waking as timed shots: a cut after 90 ticks, another after 30, then a fade at 40
// ticks into cutAIintro1.
void addWaking(Rooms& rooms) {
  rooms.add("cutAIaccess1"_room, [](RoomSetup& room) {
    // The old music is stopped before the new theme is asked for; this theme then plays on until
    // nameDone stops it.
    scr_colAstopBGM(room.add<objSoundStop>());
    room.add<objSoundBGM>().theme("sndCutAFABintro"_snd);
    // There may be no player yet, hence the check. Dividing by 2.0 keeps the half that
    // whole-number division would drop from an odd size.
    if (room.game.player) room.game.player->position = {room.state.mainWW / 2.0, room.state.mainHH / 2.0};
    scene(room)
        .shows("sprCutAIaccess1"_spr, {.holdAt = 20})
        .sound(20_ticks, "sndAFABwakup"_snd)
        .vibrate(20_ticks, 0.25, 20_ticks)
        .cutAt(90_ticks, "cutAIaccess2"_room);
  });
  rooms.add("cutAIaccess2"_room, [](RoomSetup& room) {
    scene(room).shows("sprCutAIaccess2"_spr, {.holdAt = 8}).cutAt(30_ticks, "cutAIaccess3"_room);
  });
  rooms.add("cutAIaccess3"_room, [](RoomSetup& room) {
    scene(room).shows("sprCutAIaccess3"_spr, {.holdAt = 9}).fadeAt(40_ticks, {"cutAIintro1"_room, offStage});
  });
  // The eyes end this room before its director does, so the four shots after it are never reached.
  rooms.add("cutAIintro1"_room, [](RoomSetup& room) {
    room.add<objCutAIOutside>();
    room.add<objCutAIInside>();
    scene(room)
        .shows("sprCutAIintroLamps"_spr, {.rate = 0.15, .once = true})
        .cutAt(240_ticks, "cutAIintro2"_room);
  });
  // The last entry is a target and not a shot: cutVign01 gets its room from addVignettes.
  constexpr std::array shots{"cutAIintro2"_room, "cutAIintro3"_room, "cutAIintro4"_room, "cutAIintro5"_room,
                             "cutVign01"_room};
  // Stops one short of the end, so that shots[i + 1] always exists. With five entries i runs from
  // 0 to 3, and shot 3, cutAIintro5, leads to cutVign01.
  for (std::size_t i = 0; i + 1 < shots.size(); ++i) {
    // The next room is copied into the lambda, because the setup runs after this loop and its
    // variables are gone.
    const auto glimpse = [next = shots[i + 1]](RoomSetup& room) {
      showCore(room, CoreScreen::listening);
      scene(room).cutAt(30_ticks, {next, offStage});
    };
    rooms.add(shots[i], glimpse, coreCloseUp);
  }
}

void plainInTheRain(RoomSetup& room) {
  room.add<objBGCTRL>();
  rainOutside(room, 0.5);
  room.place<objIntroColA>("colony");
  // ensure may hand back thunder that is already there, so the quiet is set on whichever object
  // comes back. The director's closing step then removes the thunder from the world, so that the
  // quiet one is not carried into the next vignette.
  room.game.ensure<objThunderSFX>().quiet = true;
  room.add<Director>().stopsVibration().closing(
      [&world = room.game.world] { world.removeAll<objThunderSFX>(); });
}

/// Dresses a vignette with one glow, at the spot "glow".
auto lit(Glow light) {
  // Returns a setup function that holds its own copy of the glow, which lets a row of the vignette
  // table name a light where others name a function.
  return [light](RoomSetup& room) { glow(room, "glow", light); };
}

// The far end of the pulse follows from the size, so a row gives one size alone: {90, 70} swells
// to {144, 112}.
auto pulsing(Vec size, Colour colour) {
  return lit({.size = size, .a1 = 0.35, .colourTint = colour, .pulseTo = size * 1.6});
}

void firstRain(RoomSetup& room) { rainOutside(room, 0.5); }

void farSide(RoomSetup& room) {
  rainOutside(room, 0.5);
  glow(room, "glow", {.size = {320, 70}, .a1 = 0.25});
}

/// Puts one of the four in the set of their dates.
void introduce(RoomSetup& room, Sprite portrait, Sprite eyes) {
  room.place<Reel>("portrait", portrait, playOnce);
  // Takes the rest from `blinking` and nothing else; the other fields of Playback, apart from the
  // depth, keep their defaults.
  room.place<Reel>("eyes", eyes, Playback{.rest = blinking.rest, .depth = -1});
}

void meetRadove(RoomSetup& room) {
  introduce(room, "sprDateRadoveLong02_normal"_spr, "sprDateRadoveEyes04_normal"_spr);
  // Nobody is listening yet, so the oscilloscope only catches now and then.
  constexpr Sprite trace = "sprDateRadoveCPU02"_spr;
  // Swaps each still picture of the trace for a moving one at the same position and depth, so the
  // set keeps its layering. The glow is centred on the prop's bounds and is therefore placed
  // before the prop is removed.
  for (Scenery* prop : room.game.world.all<Scenery>()) {
    if (prop->sprite != trace) continue;
    room.place<Reel>(prop->position, trace, Playback{.rest = Rest{15_ticks, 60_ticks}, .depth = prop->depth});
    glow(room, prop->bounds().centre(), {.size = {56, 44}, .a1 = 0.15, .colourTint = Tint::teal});
    prop->remove();
  }
}

void meetVovera(RoomSetup& room) {
  introduce(room, "sprDateVoveraLong01_normal"_spr, "sprDateVoveraEyes01_normal"_spr);
}

void meetRizodu(RoomSetup& room) {
  introduce(room, "sprDateRizoduLong02_happy"_spr, "sprDateRizoduEyes04_normal"_spr);
  room.add<objCTRLbirds>();
}

void meetVozi(RoomSetup& room) {
  introduce(room, "sprDateVoziLong01_happy"_spr, "sprDateVoziEyes01_normal"_spr);
}

// One row of the vignette table; its fields are copied into the room's setup, so nothing refers
// back to the row later.
struct Vignette {
  Room room;
  Key key;
  std::vector<int> columns;
  std::function<void(RoomSetup&)> dress;
  // Its presence decides whether the talk ends with a question: a row that gives reactions asks,
  // and one that gives {} or nothing does not.
  std::optional<Reactions> question = {};
  // Left empty by the rows that borrow no set by name.
  rt::Plan plan = {};
};

// Turns each row of the table into a room that holds a talk and its dressing. The order of the
// rows is the order of play, so a vignette is moved by moving its row, but the first has to stay
// cutVign01, where the waking shots lead.
void addVignettes(Rooms& rooms) {
  using enum AiEmote;
  const Vignette vignettes[] = {
      {"cutVign01"_room, "int_vign01"_key, {1, 2}, plainInTheRain, {{excellent, hmmm, angry}}},
      {"cutVign02"_room, "int_vign02"_key, {1, 2}, firstRain, {{hmmm, dontUnderstand, angry}}},
      {"cutVign03"_room, "int_vign03"_key, {1}, farSide},
      {"cutVign04"_room, "int_vign04"_key, {1, 2}, lit({.size = {260, 110}, .a1 = 0.12})},
      {"cutVign05"_room, "int_vign05"_key, {1, 2}, pulsing({90, 70}, Tint::teal)},
      {"cutVign06"_room, "int_vign06"_key, {1}, meetRadove, {}, "dateRadoveEstablishing"_plan},
      {"cutVign07"_room, "int_vign07"_key, {1}, meetVovera, {}, "dateVoveraLong"_plan},
      {"cutVign08"_room, "int_vign08"_key, {1}, meetRizodu, {}, "dateRizoduEstablishing"_plan},
      {"cutVign09"_room, "int_vign09"_key, {1}, meetVozi, {}, "dateVoziLong"_plan},
      {"cutVign10"_room, "int_vign10"_key, {1, 2}, pulsing({70, 90}, Tint::blue)},
      {"cutVign11"_room, "int_vign11"_key, {1, 2}, pulsing({28, 28}, Tint::yellow)},
  };
  for (const Vignette& vignette : vignettes) {
    // Compares addresses, so the loop must take its rows by reference: a copy would never match,
    // and `&vignette + 1` would no longer be the row below. cutVign10 thus leads to cutVign11, and
    // cutVign11, the last, to cutNameEntry with the fade left out.
    const bool last = &vignette == std::end(vignettes) - 1;
    const Story story{.globSet = vignette.key,
                      .first =
                          [columns = vignette.columns, asks = vignette.question.has_value()](Talk& talk) {
                            talk.pages(columns);
                            if (asks) talk.ask();
                          },
                      .emotes = {vignette.question.value_or(Reactions{})},
                      .whichRoom = last ? "cutNameEntry"_room : (&vignette + 1)->room,
                      .whereTo = last ? Vec{160, 186} : offStage,
                      .dontFade = last};
    // Story and dressing are captured by value because the table is gone by the time the room is
    // set up.
    const auto setUp = [story, dress = vignette.dress](RoomSetup& room) {
      room.add<objAIStory>(story);
      dress(room);
    };
    rooms.add(vignette.room, setUp, vignette.plan);
  }
}

/// Asks for the name over the keyboard.
class objCutNameEntry : public Talker {
 public:
  using Talker::Talker;

  void create() override {
    globSet = "sys_cutName"_key;
    dontSet = true;
    // A "no" in cutNameConfirm leads back here, so a second reading has to ask with the same line
    // as the first.
    first = again = says("txt_name1"_txt);
    // Terminal, text box and hold wait two ticks, by which time the key and the line above are in
    // place.
    after(2_ticks, [this] {
      scrTerminal(game, TerminalKind::name);
      diag_textbox();
      state.holds.take(Hold::text);
    });
  }

  // Starts the way out and nothing more; the change of room sits in the cue's callback.
  void entryAccepted() override { leave_.start(); }

 private:
  FadeCue leave_{this, game, [this] { game.goTo({"cutNameConfirm"_room, {160, 60}}); }};
};

void askName(RoomSetup& room) {
  showCore(room, CoreScreen::listening);
  room.add<objCutNameEntry>();
}

void confirmName(RoomSetup& room) {
  showCore(room, CoreScreen::listening);
  // A blank name changes the question but not the answers, so an empty entry can still be
  // confirmed; nameDone deals with it.
  const Script question =
      eitherOr(room.state.playerName.empty() ? "txt_nameConfBlank"_txt : "txt_nameConf"_txt,
               {"txt_gen_yes1"_txt, "txt_nameConfYes"_txt}, {"txt_gen_no1"_txt, "txt_nameConfNo"_txt});
  // byAnswer follows the order of the options above: yes comes first and leads to cutNameDone, no
  // comes second and leads back to cutNameEntry. Swapping one pair without the other would turn
  // the answers round.
  room.add<objAIStory>(Story{.globSet = "sys_cutNameConf"_key,
                             .first = question,
                             .byAnswer = {"cutNameDone"_room, "cutNameEntry"_room},
                             .whereTo = atTheCore,
                             .dontSet = true});
}

/// The name is on the roll, and the prologue gives way to the first night.
void nameDone(RoomSetup& room) {
  State& state = room.state;
  // A blank name that was confirmed becomes the default of a fresh StoryState. The texts are built
  // after the name is set, since one that holds the name would otherwise keep the blank.
  if (state.playerName.empty()) {
    state.playerName = StoryState{}.playerName;
    buildTexts(room.game);
  }
  room.game.ensure<objPlayer>();
  // Ends the theme that cutAIaccess1 began.
  room.add<objSoundStop>().stop("sndCutAFABintro"_snd, StopFade::twoSeconds);
  scene(room)
      .blocksControl()
      .shows("sprCutNameDone"_spr, playOnce)
      .fadeAt(20_ticks, {"aiRoom"_room, atTheCore})
      .backToPlay(Way::back)
      .closing([&state] {
        // Set as the room closes and not in the setup, so this room still runs under the old date
        // while aiRoom starts on the first night.
        state.whichDay = firstNight;
        state.dayTime = DayTime::evening;
      });
}

/// What the weather, the sky and the lights make of the opening's scenes.
void describeOpening(Rooms& rooms) {
  rooms.describe("introCredits"_room, {.rumbleStopsAfter = 60_ticks, .fogCarriesOver = true});
  // Layers 4 to 6 drift the same way at rising speeds, 0.2, 0.33 and 0.5, so they slide past one
  // another.
  rooms.describe("mainIntro"_room, {.weather = Weather::rain,
                                    .weatherFadesInSlowly = true,
                                    .layerSpeeds = {{4, {-0.2, 0}}, {5, {-0.33, 0}}, {6, {-0.5, 0}}},
                                    .skyKeepsUpWithView = true,
                                    .backdrop = Backdrop::plain,
                                    .boltHeight = 316,
                                    .lightningHoldsFilter = true,
                                    .aiFlash = AiFlash::opening});
  // These three vignettes also call rainOutside in their dressing. The weather is described here
  // and its sound comes from there, so a change to the rain touches both places.
  rooms.describe("cutVign01"_room, {.weather = Weather::rain, .clouds = true, .backdrop = Backdrop::lookout});
  rooms.describe("cutVign02"_room, {.weather = Weather::rain});
  rooms.describe("cutVign03"_room, {.weather = Weather::rain});
}

}  // namespace

// Registers the whole opening; nothing is played here, since the setup functions run later, when
// their rooms begin.
void addOpeningScenes(Rooms& rooms) {
  describeOpening(rooms);
  rooms.meet(Occasion{prologueDay});
  rooms.add("introCredits"_room, firstCard, "titleNew"_plan);
  rooms.add("mainIntro"_room, edgeOfTheRift);
  addWaking(rooms);
  addVignettes(rooms);
  rooms.add("cutNameEntry"_room, askName, coreCloseUp);
  rooms.add("cutNameConfirm"_room, confirmName, coreCloseUp);
  // Plays on the plan named for the last vignette, so a change to that plan shows here too.
  rooms.add("cutNameDone"_room, nameDone, "cutVign11"_plan);
}

}  // namespace vq
