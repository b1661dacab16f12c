/*
 * Fills the mine's rooms, from the pithead down to the blasting chamber and the refuge, and
 * defines the mission that runs through them. Each room function puts exits, finds, lamps and
 * sounds on named spots. The rooms share no objects, but work together through progress keys,
 * which finds, scenes and triggers set and which locks and goals read. The wall display's key
 * opens the sorting hall, the knife's opens the refuge, and the bodies and logs lead through two
 * triggers to `cav_trDone1`, which opens the way back up. A key must be spelled alike wherever it
 * is set or read.
 */
#include "game/world/mines/mine/mine.h"
#include "game/dialogue/named_talks.h"
#include "game/story/goals.h"

#include <utility>

#include "game/core/depths.h"
#include "game/dialogue/item.h"
#include "game/dialogue/scan_item.h"
#include "game/presentation/markers.h"
#include "game/presentation/props.h"
#include "game/presentation/weather.h"
#include "game/world/furnishing.h"
#include "game/world/landing.h"
#include "game/world/mines/lamps.h"
#include "game/world/mines/mine/office.h"

namespace vq {
namespace {

using namespace mines;

constexpr int undergroundShadow = 4;
constexpr int knifeDepth = -1000;

/// Something that can be read again: in full, unless `again` says otherwise.
void landmark(
    RoomSetup& room, Where where, Key key, Sprite sprite, Script again = [](Talk& talk) { talk.all(); }) {
  glinting(room, where, {.globSet = key, .sprite = sprite, .again = std::move(again), .animated = true});
}

/// For what lies on the floor, and is walked over.
void layFlat(objScanItem& item) {
  // The depth is set by hand, so `noDepth` goes with it, as it does for the knife below.
  item.noDepth = true;
  item.depth = depths::groundSplash;
}

/// The theme, and the rain on the roof. The sound of the workings does not come up this far.
objSoundBGM& aboveGround(RoomSetup& room, double rain) {
  // The chambers below start this ambience, and the sorting hall is entered from them, so it has
  // to be stopped here by name.
  room.add<objSoundStop>().stop("sndCavesAmbientSfx2"_snd);
  room.place<objDust1>("dust");
  // The sound object is returned so that a room can chain a loop of its own after the rain, as the
  // sorting hall does.
  return room.add<objSoundBGM>()
      .theme("sndBGMcaves1"_snd)
      .loop({.useSound = "sndRainRoof01"_snd, .vol = rain, .thisRoomSFX = true});
}

void belowGround(RoomSetup& room) {
  room.add<objGUIshadow>(undergroundShadow);
  room.add<objSoundBGM>().theme("sndBGMcaves1"_snd).ambience("sndCavesAmbientSfx2"_snd);
}

void pithead(RoomSetup& room) {
  landing(room,
          {.intro = {.globSet = "cav_tr1"_key},
           .wayIn = Doorway{Way::back, {"cav1admin"_room, {160, 176}}, "txt_cav_dr0"_txt, "doorWorks"_room},
           .closing = TriggerSettings{.globSet = "cav_trOut1"_key}});
  // The lobby starts the theme, so it is stopped here for a player who walks back out.
  room.add<objSoundStop>().stop("sndBGMcaves1"_snd);
  for (const char* beacon : {"roof-beacon", "headframe-beacon"}) glow(room, beacon, warningLamp);
  for (const char* lamp : {"porch-lamp", "stair-lamp"}) glow(room, lamp, sodiumLamp);
  for (const char* puddle : {"splash-1", "splash-2"}) room.place<objRainSplash2>(puddle);
}

void lobby(RoomSetup& room) {
  aboveGround(room, 0.4);
  openExit(room, "way-out",
           {Way::front, {"cavesStart"_room, "way-in"}, "txt_cav_dr0e"_txt, "doorWorks"_room});
  openExit(room, "office",
           {Way::front, {"cav1voziOffice"_room, {94, 114}}, "txt_cav_drVozi"_txt, "doorWorks"_room});
  // The key comes from the scene at the office's wall display, which itself waits for the
  // terminal, and that for the photo. All three steps therefore come before anything below ground.
  lockExit(room, "sorting-hall",
           {Way::right, {"cav1sort"_room, "way-out"}, "txt_cav_drSort"_txt, "doorWorks"_room},
           {.toUnlockMe = "cav_cutBigScreen02"_key, .pg1 = "txt_cav_drSort_lck1"_txt});
  // The mission's mid-point resumes in this room, at 160,173, so the reminder for a loaded game
  // has its trigger here.
  trigger(room, "resume", objTrigLoadRemind);

  glintingThing(room, "chairs", "cav_chairs01"_key, "sprCav1chairs01"_spr);
  glintingThing(room, "plants", "cav_plants01"_key, "sprCav1plants01"_spr);
  // Read again, the screen gives what `page(1, 1)` picks out, where the two desks repeat their
  // whole talk.
  landmark(room, "screen", "cav_bigScreen01"_key, "sprCav1bigScreen01"_spr, page(1, 1));
  landmark(room, "tidy-desk", "cav_workstation01"_key, "sprCav1workstation01"_spr);
  landmark(room, "untidy-desk", "cav_workstation02"_key, "sprCav1workstation02"_spr);

  glow(room, "lamp-1", sodiumLamp);
  glow(room, "lamp-2", failingLamp);
  glow(room, "screen-glow", {.size = {96, 64}, .a1 = 0.2});
}

void sortingHall(RoomSetup& room) {
  // Chained on the sound object that already holds the rain at 0.15, so that both loops belong to
  // this room.
  aboveGround(room, 0.15).loop({.useSound = "sndColB1ServerRackHumm2"_snd, .vol = 0.3, .thisRoomSFX = true});
  openExit(room, "way-out",
           {Way::left, {"cav1admin"_room, "sorting-hall"}, "txt_cav_drAdmin"_txt, "doorWorks"_room});
  openExit(room, "way-down", {Way::front, {"cav1mine01"_room, "way-out"}, "txt_cav_drMine01"_txt});

  landmark(room, "line", "cav_sortingRoom"_key, "sprCav1sortingRoom"_spr);
  glintingThing(room, "capacitor", "cav_capLg1"_key, "sprCav1capLg"_spr);
  glintingThing(room, "drone", "cav_drone01"_key, "sprCav1drone01"_spr);
  layFlat(glintingThing(room, "arms", "cav_droneParts01"_key, "sprDroneParts01"_spr));

  glow(room, "door-lamp", sodiumLamp);
  glow(room, "arc", {.size = {56, 32}, .a1 = 0.4, .flicker = true});
  glow(room, "line-glow", {.size = {160, 48}, .a1 = 0.2, .pulseTo = Vec{176, 56}});
}

void crushingChamber(RoomSetup& room) {
  belowGround(room);
  // The way down is open but this way up waits for `cav_trDone1`, which the goals give after both
  // bodies and all three logs. Whatever a goal asks for must therefore lie in this chamber or
  // beyond it: a log moved up to the sorting hall, and missed there, would shut the player in.
  lockExit(
      room, "way-out", {Way::front, {"cav1sort"_room, {213, 136}}, "txt_cav_drMine01e"_txt},
      {.triggerLock = "cav_trDone1"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_cav_drMine01e_lck1"_txt});
  openExit(room, "way-down", {Way::frontRight, {"cav1mine02"_room, {86, 134}}, "txt_cav_drMine02"_txt});
  // The knife lies two chambers further down, so this door is met first and opened on the way
  // back. Its talk is split over one table: `{1, 0}` for the locked door, `{1, 1}` for the knife
  // at work, and the refuge's threshold goes on from page 1, 2. Changing the pages of
  // `obj_cav_drRef1` touches all three places.
  obstacleExit(room, "refuge", {Way::back, {"cav1refuge01"_room, {176, 94}}, "txt_cav_drRef"_txt},
               {.toUnlockMe = "cav_voziKnife"_key,
                .myDS = "cav_drRef1"_key,
                .lockLabel = LockLabel::usable,
                .pg1 = {"obj_cav_drRef1"_txt, {1, 0}},
                .toolPage = {"obj_cav_drRef1"_txt, {1, 1}}});
  // Decided while the room is set up, and from the door's own key, not the knife's: to have found
  // the knife does not yet show the door ajar.
  room.show("refuge-ajar", room.touched("cav_drRef1"_key));
  trigger(room, "stairs", {.globSet = "cav_tr8"_key});

  landmark(room, "crusher", "cav_crusher"_key, "sprCav1crusher"_spr);
  // One of the three logs that the goals count, one to each chamber. A new key here has to be
  // changed in the goal and in the check of `objTrigCav1tr11` as well.
  glintingThing(room, "log", "cav_voziLog01"_key, "sprVoziLog01"_spr, Find::secondItem);
  glintingThing(room, "drone", "cav_drone02"_key, "sprCav1drone02"_spr);
  room.place<objParAnim>("cone", "sprCav1safetyCone03"_spr);

  glow(room, "door-lamp", failingLamp);
  glow(room, "work-lamp", sodiumLamp);
  glow(room, "hanging-lamp", failingLamp);
  glow(room, "stop-lamp", warningLamp);
  glow(room, "jaws", {.a1 = 0.3, .flicker = true});
  glow(room, "crystals", {.size = {48, 44}, .a1 = 0.3});
  glow(room, "frost", {.a1 = 0.2, .colourTint = Tint::white});
  room.place<objRubbleFall01>("loose-roof");
  room.place<objDust1>("dust");
}

void aggregateChamber(RoomSetup& room) {
  belowGround(room);
  openExit(room, "way-up", {Way::frontLeft, {"cav1mine01"_room, "way-down"}, "txt_cav_drMine01a"_txt});
  openExit(room, "way-down",
           {Way::frontRight, {"cav1mine03"_room, "way-up"}, "txt_cav_drMine03"_txt, "doorTunnel"_room});

  glintingThing(room, "log", "cav_voziLog02"_key, "sprVoziLog02"_spr, Find::secondItem);
  glintingThing(room, "burnt-drone", "cav_drone03"_key, "sprCav1drone03"_spr);
  glintingThing(room, "crushed-drone", "cav_drone04"_key, "sprCav1drone04"_spr);
  glintingThing(room, "batteries", "cav_droneParts03"_key, "sprDroneParts03"_spr);
  layFlat(glintingThing(room, "scoops", "cav_droneParts02"_key, "sprDroneParts02"_spr));

  glow(room, "work-lamp", failingLamp);
  glow(room, "crystals", chimeGlow);
  room.place<objRubbleFall02>("loose-roof");
}

void blastingChamber(RoomSetup& room) {
  belowGround(room);
  openExit(room, "way-up",
           {Way::frontLeft, {"cav1mine02"_room, "way-down"}, "txt_cav_drMine02a"_txt, "doorTunnel2"_room});

  landmark(room, "blast-hole", "cav_blastHole"_key, "sprCav1blastHole"_spr);
  glintingThing(room, "log", "cav_voziLog03"_key, "sprVoziLog03"_spr, Find::secondItem);
  glintingThing(room, "maya", "cav_mayaBody"_key, "sprCavMayaBody"_spr, Find::bodyItem);
  // Taking it sets `cav_voziKnife`, the key that the refuge's door in the crushing chamber waits
  // for. No goal names the knife, but Carlotta lies behind that door, so the search cannot end
  // without it.
  objIntItem& knife =
      item(room, "knife",
           {.globSet = "cav_voziKnife"_key, .sprite = "sprVoziKnife"_spr, .takeMe = true, .animated = true});
  knife.noDepth = true;
  knife.depth = knifeDepth;

  glow(room, "lantern", sodiumLamp);
  glow(room, "crystals", chimeGlow);
  room.place<objRubbleFall01>("loose-roof");
}

// No music or ambience is started here. The room is entered from the crushing chamber, which has
// set both going, and it just holds them lower: the theme at 0.2 and the ambience at 0.4.
void refuge(RoomSetup& room) {
  // Little is heard through the shell.
  room.add<objSoundVol>()
      .hold({.useSound = "sndBGMcaves1"_snd, .vol = 0.2, .channel = Channel::music})
      .hold({.useSound = "sndCavesAmbientSfx2"_snd, .vol = 0.4});
  openExit(room, "way-out", {Way::front, {"cav1mine01"_room, "refuge"}, "txt_cav_drRefe"_txt});
  // Starts at page 1, 2 of the door's table, after the two parts that the door itself uses.
  trigger(room, "threshold", {.globSet = "cav_tr9"_key, .table = "obj_cav_drRef1"_txt, .first = page(1, 2)});

  glintingThing(room, "carlotta", "cav_carlottaBody"_key, "sprCavCarlottaBody"_spr, Find::bodyItem);
  glintingThing(room, "medical-kit", "cav_medKit"_key, "sprCav1medKit"_spr);

  glow(room, "doorway", {.size = {64, 80}, .a1 = 0.25, .colourTint = sodium});
  room.place<objDust1>("dust");
}

}  // namespace

namespace {

MissionDef mission() {
  // The mid-point belongs to the office but resumes in the lobby, and it counts as reached once
  // the wall display's scene is done. A game resumed there thus finds the sorting hall open.
  // `doneKey` is the same key that unlocks the crushing chamber's way up.
  return {
      .mission = {Site::mines, 0},
      .start = {"cavesStart"_room, landingPad},
      .missionCP2 = "cav1admin"_room,
      .missionAudio = SoundGroup::mine,
      .doneKey = "cav_trDone1"_key,
      .date = "dateVozi01_00"_room,
      .wayOut = Destination{"cavesStart"_room, {195, 164}},
      .parts = 2,
      .reminder = "load_trCaves1"_key,
      .occasion = {2},
      .goals =
          [](GoalCheck& check) {
            // The bodies and the logs are two separate halves, and may be finished in either
            // order.
            if (check.done({"cav_mayaBody"_key, "cav_carlottaBody"_key}))
              check.give(objTrigCav1tr11, "cav_tr11"_key);
            if (check.done({"cav_voziLog01"_key, "cav_voziLog02"_key, "cav_voziLog03"_key}))
              check.give(objTrigCav1tr13, "cav_tr13"_key);
            // Waits for the keys of the two triggers, not for the finds themselves. If the logs
            // come first, `cav_tr13` is set, then Carlotta completes the bodies, and the mission
            // is done only after `cav_tr11` has been set too.
            if (check.done({"cav_tr11"_key, "cav_tr13"_key})) check.give(objTrigDoneCav1, "cav_trDone1"_key);
          },
      .triggers =
          {
              {objTrigCav1tr11,
               [](Game& game) {
                 // The opening page depends on whether the other half is complete. With both
                 // bodies and two logs found, `allDone` is false; with the third log it is true.
                 // It is worked out when the trigger is asked for, because the function is handed
                 // the running game.
                 return one({.globSet = "cav_tr11"_key,
                             .first = halfOfSearch(game.progress.allDone(
                                 {"cav_voziLog01"_key, "cav_voziLog02"_key, "cav_voziLog03"_key}))});
               }},
              {objTrigCav1tr13,
               [](Game& game) {
                 // The mirror of the trigger above: here the logs are complete, and the bodies
                 // decide the opening page.
                 return one({.globSet = "cav_tr13"_key,
                             .first = halfOfSearch(
                                 game.progress.allDone({"cav_mayaBody"_key, "cav_carlottaBody"_key}))});
               }},
              {objTrigDoneCav1, [](Game&) { return missionDone("cav_trDone1"_key); }},
          },
      .midPoints = {{.rooms = {"cav1voziOffice"_room},
                     .resume = {"cav1admin"_room, {160, 173}},
                     .reached =
                         [](const Game& game) { return game.progress.done("cav_cutBigScreen02"_key); }}},
      .flushes = {{.room = "cutCave1flush"_room, .next = "cav1admin"_room, .wait = 20_ticks}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the mine's rooms.
void describeMineRooms(Rooms& rooms) {
  rooms.describe("cavesStart"_room, {.weather = Weather::rain, .clouds = true, .farLayerRise = 0.7});
  // These are the three chambers where the room functions place a rubble fall.
  for (const Room deep : {"cav1mine01"_room, "cav1mine02"_room, "cav1mine03"_room})
    rooms.describe(deep, {.mufflesRubble = true});
}

}  // namespace

void addMineRooms(Content& content) {
  // The mission goes in first, because `addMission` returns the collection that the rooms are
  // added to. Exits refer to rooms by name, so a name changed here must also change in each exit
  // that leads there.
  Rooms& rooms = addMission(content, mission());
  rooms.add("cavesStart"_room, pithead);
  rooms.add("cav1admin"_room, lobby);
  rooms.add("cav1sort"_room, sortingHall);
  rooms.add("cav1mine01"_room, crushingChamber);
  rooms.add("cav1mine02"_room, aggregateChamber);
  rooms.add("cav1mine03"_room, blastingChamber);
  rooms.add("cav1refuge01"_room, refuge);
  addMineOfficeRooms(rooms);
  describeMineRooms(content.rooms);
}

}  // namespace vq
