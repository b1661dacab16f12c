/*
 * Builds the research dome's mission and its four main rooms: landing ground, wash chamber, garden
 * and lobby, with the labs and the analyzer's cut rooms added alongside. The way in runs through
 * them in that order, and the garden is the centre of the hunt, where the station stands and the
 * goals are checked. `subQuests` holds the stage of the hunt: the analyzer's result rooms set it,
 * the samples and goals read it, and leaving a newly opened lab moves it to the next family.
 * Progress keys open the labs in turn and decide what stands in a room when it is set up.
 */
#include "game/world/domes/research/research.h"

#include "game/dialogue/hotspot.h"
#include "game/dialogue/item.h"
#include "game/dialogue/named_talks.h"
#include "game/presentation/markers.h"
#include "game/presentation/props.h"
#include "game/presentation/weather.h"
#include "game/save/checkpoint.h"
#include "game/story/goals.h"
#include "game/world/domes/research/analyzer.h"
#include "game/world/domes/research/labs.h"
#include "game/world/domes/research/wash.h"
#include "game/world/furnishing.h"
#include "game/world/landing.h"

namespace vq {
namespace {

using namespace research;

// The lobby uses this value as well as the wash chamber, so a change here alters both.
constexpr int washShadow = 7;
constexpr int gardenShadow = 4;

void landingGround(RoomSetup& room) {
  landing(room, {.intro = {.globSet = "agr2_tr1"_key},
                 .wayIn = Doorway{Way::back, {"agro2decon"_room, {162, 132}}, "txt_agr2_dr0"_txt}});
  // The theme is started by the garden, the lobby and the labs, so it is faded out here for a
  // player coming back from them.
  room.add<objSoundStop>().stop("sndBGMagro2"_snd, StopFade::twoSeconds);
  glow(room, "warning-lamp",
       {.size = {16, 16}, .a1 = 0.75, .colourTint = Tint::pink, .pulseTo = Vec{32, 32}, .flicker = true});
  glow(room, "glass-glow", {180, 90}, Tint::pink, 0.12);
  for (const char* lamp : {"path-lamp-1", "path-lamp-2"}) glow(room, lamp, {24, 16}, Tint::pink, 0.5);
  for (const char* puddle : {"splash-1", "splash-2"}) room.place<objRainSplash2>(puddle);
}

/// The chamber's two doors, which stand in the wall only once the wash has run.
void washDoors(RoomSetup& room) {
  lockExit(room, "way-out", {Way::front, {"agro2start"_room, {252, 113}}, "txt_agr2_dr0e"_txt},
           {.triggerLock = "agr2_trDone"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_agr2_dr0_lck"_txt});
  openExit(room, "to-garden", {Way::back, {"agro2garden"_room, {973, 203}}, "txt_agr2_dr1"_txt});
}

void washRoom(RoomSetup& room) {
  const bool washed = room.done("agr2_decon"_key);
  trigger(room, "arrival", {.globSet = "agr2_tr2"_key});
  room.add<objSoundStop>().stop("sndBGMagro2"_snd, StopFade::twoSeconds);
  room.add<objGUIshadow>(washShadow);
  glow(room, "nozzle-light", {120, 40}, Tint::pink, 0.25);
  room.place<objDust1>("mist");
  // Doors and seals are opposites: exactly one of the two is asked to show at setup, depending on
  // whether `agr2_decon` is recorded.
  room.show("doors", washed);
  room.show("seals", !washed);
  // On a later visit the exits go in at once and setup ends here, so neither the chamber's sound
  // nor the wash is added again.
  if (washed) return washDoors(room);
  room.add<objSoundBGM>().loop({.useSound = "sndAgroDecontaminationChamber"_snd, .thisRoomSFX = true});
  // On an unwashed visit the room has no exits yet. The wash is handed `washDoors` to put them in,
  // so both kinds of visit end up with the same two doors.
  room.add<objFXdecon>(washDoors);
}

void garden(RoomSetup& room) {
  const bool analyzerOut = room.done("agr2_analyzer"_key);
  room.add<objCTRLcheckpoint>();
  room.add<objGUIshadow>(gardenShadow);
  room.add<objSoundBGM>()
      .theme("sndBGMagro2"_snd, 1.15)
      .loop({.useSound = "sndRainOnGlass"_snd, .vol = 0.35, .thisRoomSFX = true});
  lockExit(room, "to-wash", {Way::front, {"agro2decon"_room, {162, 76}}, "txt_agr2_drG"_txt},
           {.triggerLock = "agr2_trDone"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_agr_drD_lck"_txt});
  openExit(room, "to-lobby", {Way::back, {"agro2lobby"_room, {112, 186}}, "txt_agr2_dr2"_txt});
  trigger(room, "inside-door", {.globSet = "agr2_tr3"_key});
  // Said on coming out of the labs with the next notes read.
  trigger(room, "lobby-step",
          {.globSet = "agr2_tr7"_key, .stopPlayer = false, .killIf = "agr2_researchNotes02"_key});
  trigger(room, "lobby-path",
          {.globSet = "agr2_tr8"_key, .stopPlayer = false, .killIf = "agr2_researchNotes03"_key});
  trigger(room, "resume", objTrigLoadRemind);
  for (const char* board : {"way-board-1", "way-board-2"}) glow(room, board, {28, 20}, Tint::pink, 0.35);

  sample(room, "bucket-moss", Sample::bucketMoss);
  sample(room, "path-moss", Sample::pathMoss);
  sample(room, "tree-fern", Sample::treeFern);
  sample(room, "marigolds", Sample::marigolds);
  sample(room, "clover", Sample::clover);
  scanItem(room, "conduit", {.globSet = "agr2_conduit01a"_key});
  // The station stands from the time the analyzer is carried off until the flowers are analysed.
  // Each result room leads back into the garden, so this is tested again after every analysis, and
  // the station is gone on the return from the last.
  if (analyzerOut && !room.done("agr2_analyzer02_3"_key)) station(room, "station");

  glow(room, "lamp-west", {64, 64}, Tint::pink, 0.35);
  glow(room, "lamp-east", {64, 64}, Tint::pink, 0.35);
  glow(room, "haze", {.size = {320, 320}, .a1 = 0.12, .colourTint = Tint::teal});
  for (const char* spores : {"spores-west", "spores-east"}) room.place<objSpores1>(spores);
}

/// The fern, the flower and the lab coat are always there; the analyzer only until it is carried off.
void lobby(RoomSetup& room) {
  room.add<objGUIshadow>(washShadow);
  room.add<objSoundBGM>()
      .theme("sndBGMagro2"_snd, 1.15)
      .loop({.useSound = "sndGenericTerminalAmbientLoop2"_snd, .vol = 0.2, .thisRoomSFX = true});
  openExit(room, "to-garden", {Way::front, {"agro2garden"_room, {335, 165}}, "txt_agr2_drG2"_txt});
  openExit(room, "to-west", {Way::left, {"agro201"_room, {367, 206}}, "txt_agr2_dr3"_txt});
  // The west lab is open from the start, since the first notes in it are needed before the
  // analyzer can be taken. The north lab waits for the mosses' analysis and the east lab for the
  // ferns'.
  lockExit(
      room, "to-north", {Way::back, {"agro202"_room, {162, 182}}, "txt_agr2_dr4"_txt},
      {.toUnlockMe = "agr2_analyzer02_1"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_agr2_dr_lck"_txt});
  // The refusal changes with progress: before the mosses are analysed it is the same text as the
  // north door's, and afterwards, with the north lab open, it is `txt_agr2_dr_lck2`.
  lockExit(room, "to-east", {Way::right, {"agro203"_room, {126, 200}}, "txt_agr2_dr5"_txt},
           {.toUnlockMe = "agr2_analyzer02_2"_key,
            .lockLabel = LockLabel::plain,
            .pg1 = room.done("agr2_analyzer02_1"_key) ? "txt_agr2_dr_lck2"_txt : "txt_agr2_dr_lck"_txt});
  trigger(room, "entrance", {.globSet = "agr2_tr9"_key});

  // The light belongs to the case, so it is lit only while the analyzer is still there.
  if (portableAnalyzer(room, "analyzer")) glow(room, "case-light", {40, 24}, Tint::teal, 0.4);
  sample(room, "potted-fern", Sample::pottedFern);
  sample(room, "hanging-fern", Sample::hangingFern);
  sample(room, "orchid", Sample::orchid);
  dayLog(room, "terminal");
  scanItem(room, "coat",
           {.globSet = "agr2_labCoat01"_key,
            .emotes = {{AiEmote::hmmm, AiEmote::curious, AiEmote::dontUnderstand}}});
  scanItem(room, "conduit",
           {.globSet = "agr2_conduit01b"_key, .first = [](Talk& talk) {
              // This conduit has a key of its own, but its pages depend on the garden's: 2 and 3
              // if that one was scanned before, otherwise 0 and 1.
              talk.pages(talk.done("agr2_conduit01a"_key) ? std::vector{2, 3} : std::vector{0, 1});
            }});

  glow(room, "desk-lamp", {64, 48}, Tint::amber, 0.3);
  glow(room, "inner-glass", {.size = {196, 320}, .a1 = 0.15, .colourTint = Tint::pink});
  glow(room, "lamp-north", {64, 64}, Tint::pink, 0.3);
  room.place<objDust1>("dust");
}

}  // namespace

namespace {

// Ties the rooms to the mission's start, goals, triggers and way out. The mid-point in the garden
// counts as reached once the mosses' analysis is recorded.
MissionDef mission() {
  return {
      .mission = {Site::domes, 1},
      // Beside the path's foot, so that the walk down from the door does not end behind the shuttle.
      .start = {"agro2start"_room, {352, 262}},
      .missionCP2 = "agro2garden"_room,
      .missionAudio = SoundGroup::research,
      .doneKey = "agr2_trDone"_key,
      .date = "dateRizodu02_00"_room,
      .wayOut = Destination{"agro2start"_room, {236, 102}},
      .reminder = "load_trAgro2"_key,
      .occasion = {9},
      .goals =
          [](GoalCheck& check) {
            // Some samples are scanned in the lobby or the west lab, so a family may be completed
            // elsewhere; its trigger then waits until the player is back in the garden, where the
            // station is.
            if (!check.in("agro2garden"_room)) return;
            const int stage = check.state.subQuests;
            // The stage is tested along with the count because the count stays at 3 after the
            // analysis. Once the mosses are analysed the stage is 4, and this no longer holds.
            if (stage == 1 && check.progress["qtyBryo"_key] == 3)
              check.give(objTrigAgro2quest1, "agr2_trQ1"_key);
            if (stage == 2 && check.progress["qtyPtero"_key] == 3)
              check.give(objTrigAgro2quest2, "agr2_trQ2"_key);
            if (stage == 3 && check.progress["qtyAngio"_key] == 3)
              check.give(objTrigAgro2quest3, "agr2_trQ3"_key);
            // No stage is needed here. The key comes from the last result room, which leads back
            // to the garden, and there the mission's end is given.
            if (check.done("agr2_analyzer02_3"_key)) check.give(objTrigDoneAgro2, "agr2_trDone"_key);
          },
      // Moves the plant analysis on to its next kind of plant.
      .goalsAtRoomEnd =
          [](Game& game) {
            int& stage = game.state.subQuests;
            // Leaving the north lab after the mosses' analysis takes the stage from 4 to 2, which
            // opens the ferns. The stage test keeps later visits from turning the hunt back: with
            // the ferns analysed it is 5, and leaving this lab changes nothing. Reading the notes
            // is not asked for here; `tooFew` picks its page by that.
            if (game.room() == "agro202"_room && game.progress.done("agr2_analyzer02_1"_key) &&
                stage == analysed(Family::mosses))
              stage = asked(Family::ferns);
            // The same step for the east lab: from 5 to 3, which opens the flowers. The stage is a
            // reference into the game's state, so the assignment is what the samples see when the
            // next room is set up.
            if (game.room() == "agro203"_room && game.progress.done("agr2_analyzer02_2"_key) &&
                stage == analysed(Family::ferns))
              stage = asked(Family::flowers);
          },
      .triggers =
          {
              {objTrigAgro2quest1, [](Game&) { return one({.globSet = "agr2_trQ1"_key}); }},
              {objTrigAgro2quest2, [](Game&) { return one({.globSet = "agr2_trQ2"_key}); }},
              {objTrigAgro2quest3, [](Game&) { return one({.globSet = "agr2_trQ3"_key}); }},
              {objTrigDoneAgro2, [](Game&) { return missionDone("agr2_trDone"_key); }},
          },
      .midPoints = {{.rooms = {"agro2garden"_room},
                     .resume = {"agro2garden"_room, {767, 200}},
                     .reached =
                         [](const Game& game) { return game.progress.done("agr2_analyzer02_1"_key); }}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the research dome's rooms.
void describeResearchDomeRooms(Rooms& rooms) {
  rooms.describe("agro2start"_room, {.weather = Weather::rain, .clouds = true});
}

}  // namespace

void addResearchDomeRooms(Content& content) {
  Rooms& rooms = addMission(content, mission());
  rooms.add("agro2start"_room, landingGround);
  rooms.add("agro2decon"_room, washRoom);
  rooms.add("agro2garden"_room, garden);
  rooms.add("agro2lobby"_room, lobby);
  addLabRooms(rooms);
  addAnalyzerRooms(rooms);
  describeResearchDomeRooms(content.rooms);
}

}  // namespace vq
