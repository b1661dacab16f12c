/*
 * Builds the habitat dome and its mission, with one function for each room, registered by
 * addHabitatRooms. Scanned clues open the coded doors in a chain: the package and the chore chart
 * ready Zizade's and Zedu's rooms, Zizade's second notes and Zedu's game ready Dava's, and the bed
 * there readies Rizodu's. In Rizodu's room the body leads to a scene, and that scene together with
 * the lentil plant ends the mission. Doors read these keys while their room is set up, so the
 * order of visits matters.
 */
#include "game/world/domes/habitat/habitat.h"

#include "game/core/depths.h"
#include "game/dialogue/item.h"
#include "game/dialogue/named_talks.h"
#include "game/player/doors.h"
#include "game/presentation/glows.h"
#include "game/presentation/markers.h"
#include "game/presentation/props.h"
#include "game/presentation/weather.h"
#include "game/save/checkpoint.h"
#include "game/story/ai_story.h"
#include "game/story/goals.h"
#include "game/story/watcher.h"
#include "game/world/furnishing.h"
#include "game/world/landing.h"

namespace vq {
namespace {

constexpr SoundGroup sounds = SoundGroup::habitat;
// Plays without a set level in the common area, at 0.5 in the halls and at 0.4 in the rooms off
// them.
constexpr Sound theme = "sndBGMagro3"_snd;
constexpr Room hub = "agro3hub"_room;
constexpr Room westHall = "agro3left"_room;
constexpr Room eastHall = "agro3right"_room;

constexpr Colour vineGreen{147, 184, 81};  ///< The crack's light, and the vine's.
constexpr int startShadow = 6;
constexpr int hubShadow = 7;

/// A bedroom door on a code. Until its clues have been read it only says where the code will be; the
/// check is made as the room starts, so a clue read elsewhere counts from the next visit. Its keypad
/// shows green once the code has been typed.
void bedroomDoor(RoomSetup& room, const char* where, const Doorway& doorway, Key record,
                 std::initializer_list<Key> clues, const std::string& code, TextRef notReady, TextRef ready) {
  // The keypad's spot is named after the door's, so to-dava needs a spot called to-dava-keypad in
  // the same room.
  const std::string keypad = fmt::format("{}-keypad", where);
  // The picture is chosen from the record as the room is set up, so a code typed now shows on the
  // keypad at the next entry.
  auto& pad = room.place<objParAnim>(keypad.c_str(),
                                     room.done(record) ? "sprAgr3keypadOpen"_spr : "sprAgr3keypad"_spr);
  pad.noDepth = true;
  pad.depth = depths::onWall;
  // Each clue counts. If Zizade's second notes are done but Zedu's game is not, the door to Dava's
  // room is still not ready: it gets jerkCode instead of davaPass, and its hint is
  // txt_agr3_dr4_lck0. With both done it gets davaPass and the lck1 page.
  const bool cluesRead = room.game.progress.allDone(clues);
  passwordExit(room, where, doorway,
               {.globSet = record,
                .pwLock = cluesRead ? code : room.game.passcodes.jerkCode,
                .notReady = !cluesRead,
                .hint = notReady,
                .pg1 = ready});
}

/// The default code's page: once one of the two bedrooms has been seen, the other is the same.
TextRef defaultCodePage(const RoomSetup& room) {
  // agr3_tr8 is recorded by the remark outside either bedroom. On a first visit to the west hall
  // it is not done, so the page is lck1; the remark then plays, and the east hall, set up
  // afterwards, gets lck2.
  return room.done("agr3_tr8"_key) ? "txt_agr3_dr1_lck2"_txt : "txt_agr3_dr1_lck1"_txt;
}

/// The theme at half, under the rain on the roof and the glass.
void hallSound(RoomSetup& room) {
  room.add<objSoundBGM>()
      .theme(theme, 0.5)
      .loop({.useSound = "sndRainRoof01"_snd, .vol = 0.5, .thisRoomSFX = true})
      .loop({.useSound = "sndRainOnGlass"_snd, .thisRoomSFX = true});
}

/// A room off the common area or a hall: the rain overhead and the theme, quietly.
void roomSound(RoomSetup& room, double rain) {
  // Callers set how much rain comes through: most in Dava's room at 0.4, least in the kitchen and
  // Rizodu's room at 0.25.
  room.add<objSoundBGM>()
      .theme(theme, 0.4)
      .loop({.useSound = "sndRainRoof01"_snd, .vol = rain, .thisRoomSFX = true});
}

void landingGround(RoomSetup& room) {
  landing(room, {.intro = {.globSet = "agr3_tr1"_key},
                 .wayIn = Doorway{Way::back, {hub, {316, 192}}, "txt_agr3_dr0"_txt}});
  // Fades the success music outside, after the common area has let it play on.
  room.add<objSoundStop>().stop("sndBGMmissionSuccess"_snd, StopFade::twoSeconds);
  room.add<objGUIshadow>(startShadow);
  glow(room, "porch-lamp",
       {.size = {16, 16}, .a1 = 0.75, .colourTint = Tint::pink, .pulseTo = Vec{32, 32}, .flicker = true});
  glow(room, "glass-glow", {200, 80}, Tint::pink, 0.12);
  for (const char* puddle : {"splash-1", "splash-2"}) room.place<objRainSplash2>(puddle);
}

void commonArea(RoomSetup& room) {
  // Until the mission is done the room starts the theme and fades the success music. Afterwards it
  // does neither, so success music that is still sounding is left alone here.
  const bool done = room.done("agr3_trDone"_key);
  room.add<objGUIshadow>(hubShadow);
  if (!done) room.add<objSoundBGM>().theme(theme);
  if (!done) room.add<objSoundStop>().stop("sndBGMmissionSuccess"_snd, StopFade::twoSeconds);
  trigger(room, "arrival", {.globSet = "agr3_tr2"_key});
  trigger(room, "resume", objTrigLoadRemind);

  // Opens with agr3_trDone, which the goal gives in Rizodu's room.
  lockExit(room, "way-out", {Way::front, {"agro3start"_room, {132, 113}}, "txt_agr3_dr0e"_txt},
           {.triggerLock = "agr3_trDone"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_agr3_dr0_lck"_txt});
  openExit(room, "to-west", {Way::left, {westHall, {312, 116}}, "txt_agr3_drHL"_txt});
  openExit(room, "to-east", {Way::right, {eastHall, {36, 136}}, "txt_agr3_drHR"_txt});
  // An arrival given by name is the spot of the matching exit in the other room: this door ends at
  // the kitchen's to-hub, and the kitchen's exit ends at to-kitchen here. Renaming either spot
  // means changing both functions. The halls are joined to this room by points instead.
  openExit(room, "to-kitchen", {Way::back, {"agro305"_room, "to-hub"}, "txt_agr3_dr5"_txt});
  openExit(room, "to-toilets",
           {Way::back, {"agro306"_room, "to-hub"}, "txt_agr3_dr6"_txt, "doorRubble"_room});
  // The end of the chain of codes. Its single clue is recorded by the bed in Dava's room, which
  // itself lies behind a code.
  bedroomDoor(room, "to-rizodu", {Way::back, {"agro302"_room, "to-hub"}, "txt_agr3_dr2"_txt}, "agr3_dr2"_key,
              {"agr3_davaDodudozBody"_key}, room.game.passcodes.rizoduPass, "txt_agr3_dr2_lck0"_txt,
              "txt_agr3_dr2_lck1"_txt);

  scanItem(room, "table", {.globSet = "agr3_midTable"_key, .sprite = "sprAgr3table"_spr, .animated = true});
  scanItem(room, "package", {.globSet = "agr3_package"_key, .again = page(0, 3)});
  item(room, "vines", {.globSet = "agr3_vines01"_key, .again = page(0, 3)});

  for (const char* lamp : {"lamp-1", "lamp-2", "lamp-3", "lamp-4"})
    glow(room, lamp, {64, 64}, Tint::amber, 0.3);
  glow(room, "great-lamp", {128, 128}, Tint::amber, 0.25);
  glow(room, "grow-shelf", {64, 64}, Tint::pink, 0.45);
}

void westHallRoom(RoomSetup& room) {
  // Both halls have a checkpoint controller, and both are the rooms listed in the mission's
  // midPoints.
  room.add<objCTRLcheckpoint>();
  hallSound(room);
  openExit(room, "to-hub", {Way::right, {hub, {36, 124}}, "txt_agr3_drH"_txt});
  // This door and the one to Zedu's room share their two clues, their not-ready page and the
  // default code page, but each has its own record and its own passcode.
  bedroomDoor(room, "to-zizade", {Way::back, {"agro301"_room, "to-hall"}, "txt_agr3_dr1"_txt}, "agr3_dr1"_key,
              {"agr3_package"_key, "agr3_choreChart"_key}, room.game.passcodes.zizadePass,
              "txt_agr3_dr1_lck0"_txt, defaultCodePage(room));
  // The two clues lie in different bedrooms, one off each hall, so both have to be visited before
  // this door takes its code.
  bedroomDoor(room, "to-dava", {Way::back, {"agro304"_room, "to-hall"}, "txt_agr3_dr4"_txt}, "agr3_dr4"_key,
              {"agr3_zizadeNotes02"_key, "agr3_zeduGame"_key}, room.game.passcodes.davaPass,
              "txt_agr3_dr4_lck0"_txt, "txt_agr3_dr4_lck1"_txt);
  // The east hall uses the same key, so the remark belongs to whichever door is reached first.
  // Here it is dropped once agr3_tr6 is done, the arrival talk inside Zizade's room.
  trigger(room, "outside-zizade", {.globSet = "agr3_tr8"_key, .killIf = "agr3_tr6"_key});
  item(room, "window",
       {.globSet = "agr3_windowLeft"_key,
        .first = [](Talk& talk) { talk.pages({0}).ask(); },
        .again = page(0, 3),
        .emotes = {{AiEmote::excellent, AiEmote::curious, AiEmote::sad}}});
  for (const char* lamp : {"lamp-1", "lamp-2", "lamp-3"}) glow(room, lamp, {64, 64}, Tint::amber, 0.3);
  glow(room, "window-light", {96, 120}, Tint::blue, 0.2);
}

void eastHallRoom(RoomSetup& room) {
  room.add<objCTRLcheckpoint>();
  hallSound(room);
  openExit(room, "to-hub", {Way::left, {hub, {564, 106}}, "txt_agr3_drH"_txt});
  openExit(room, "to-dodudoz",
           {Way::back, {"agro307"_room, "to-hall"}, "txt_agr3_dr7"_txt, "doorRubble"_room});
  bedroomDoor(room, "to-zedu", {Way::back, {"agro303"_room, "to-hall"}, "txt_agr3_dr3"_txt}, "agr3_dr3"_key,
              {"agr3_package"_key, "agr3_choreChart"_key}, room.game.passcodes.zeduPass,
              "txt_agr3_dr1_lck0"_txt, defaultCodePage(room));
  // The counterpart of the west hall's remark, dropped by agr3_tr7, the arrival talk in Zedu's
  // room.
  trigger(room, "outside-zedu", {.globSet = "agr3_tr8"_key, .killIf = "agr3_tr7"_key});
  item(room, "crack", {.globSet = "agr3_wall01"_key, .again = page(0, 3)});
  glow(room, "lamp", {64, 64}, Tint::amber, 0.3);
  glow(room, "crack-light", {48, 96}, vineGreen, 0.3);
}

void zizadesRoom(RoomSetup& room) {
  roomSound(room, 0.35);
  openExit(room, "to-hall", {Way::front, {westHall, "to-zizade"}, "txt_agr3_drHL"_txt});
  trigger(room, "arrival", {.globSet = "agr3_tr6"_key});
  scanItem(room, "notes-1", {.globSet = "agr3_zizadeNotes01"_key});
  // This key is used twice elsewhere: as a clue for Dava's door, and to add a page to the board
  // game in Zedu's room.
  scanItem(room, "notes-2",
           {.globSet = "agr3_zizadeNotes02"_key, .renamed = Renamed::otherLabel, .again = page(0, 3)});
  scanItem(room, "photo", {.globSet = "agr3_zizadePhoto"_key});
  scanItem(room, "plant-1", {.globSet = "agr3_expPlant01"_key});
  scanItem(room, "plant-2", {.globSet = "agr3_expPlant02"_key});
  scanItem(room, "plant-3", {.globSet = "agr3_expPlant03"_key});
  scanItem(room, "equipment", {.globSet = "agr3_resEquip"_key});
  glow(room, "bench-lamp", {96, 64}, Tint::pink, 0.45);
  glow(room, "window-light", {64, 80}, Tint::blue, 0.15);
}

void rizodusRoom(RoomSetup& room) {
  roomSound(room, 0.25);
  room.add<objCTRLcutscene>();
  openExit(room, "to-hub", {Way::front, {hub, "to-rizodu"}, "txt_agr3_drH"_txt});
  // The key set here is the one that the mission's watch on this room pairs with the scene
  // cutAgro3rizoduBody.
  scanItem(room, "rizodu", {.globSet = "agr3_rizoduBody"_key, .find = Find::bodyItem});
  scanItem(room, "lentil",
           {.globSet = "agr3_rizoduPlant"_key, .find = Find::secondItem, .first = [](Talk& talk) {
              // Page 0 comes first either way, followed by 3 and 4 if the body has been read and
              // by 1 and 2 if not. The vectors are spelled out because bare brace lists cannot be
              // operands of the conditional operator.
              talk.pages(talk.done("agr3_rizoduBody"_key) ? std::vector{0, 3, 4} : std::vector{0, 1, 2});
            }});
  scanItem(room, "notes", {.globSet = "agr3_rizoduNotes"_key});
  scanItem(room, "shelf", {.globSet = "agr3_rizoduShelf"_key});
  glow(room, "grow-lamp", {64, 64}, Tint::pink, 0.5);
  glow(room, "reading-lamp", {80, 64}, Tint::amber, 0.35);
}

void zedusRoom(RoomSetup& room) {
  roomSound(room, 0.35);
  openExit(room, "to-hall", {Way::front, {eastHall, "to-zedu"}, "txt_agr3_drHR"_txt});
  trigger(room, "arrival", {.globSet = "agr3_tr7"_key});
  scanItem(room, "diary", {.globSet = "agr3_zeduDiary"_key});
  // The page that puts Dava's code together waits for Zizade's notes, which hold its first half.
  const auto boardGame = [](std::vector<int> shown) {
    // The pages are captured by value, since the lambda outlives this call. Each talk works on its
    // own copy, so page 2 is added once per talk and does not pile up in the captured list.
    return [shown](Talk& talk) {
      std::vector<int> read = shown;
      if (talk.done("agr3_zizadeNotes02"_key)) read.push_back(2);
      talk.pages(read);
    };
  };
  // If the game is scanned before the notes, the first talk reads 0 and 1, and a later one, with
  // the notes done, reads 1 and 2. With the notes done beforehand, the first talk reads 0, 1 and
  // 2.
  scanItem(room, "game",
           {.globSet = "agr3_zeduGame"_key, .first = boardGame({0, 1}), .again = boardGame({1})});
  glow(room, "bedside-lamp", {80, 64}, Tint::amber, 0.4);
}

/// No lamp: the rain at the window, and the hall's light through the door.
void davasRoom(RoomSetup& room) {
  roomSound(room, 0.4);
  openExit(room, "to-hall", {Way::front, {westHall, "to-dava"}, "txt_agr3_drHL"_txt});
  // Recording this key readies the door to Rizodu's room the next time the common area is set up.
  scanItem(room, "bed", {.globSet = "agr3_davaDodudozBody"_key, .find = Find::bodyItem, .again = page(0, 3)});
  scanItem(room, "vines", {.globSet = "agr3_vines02"_key});
  glow(room, "door-light", {64, 80}, Tint::amber, 0.35);
  glow(room, "window-light", {64, 80}, Tint::blue, 0.2);
  glow(room, "vine-light", {48, 48}, vineGreen, 0.2);
}

void kitchen(RoomSetup& room) {
  roomSound(room, 0.25);
  openExit(room, "to-hub", {Way::front, {hub, "to-kitchen"}, "txt_agr3_drH"_txt});
  // One of the two clues for the default-code doors; the other is the package in the common area.
  scanItem(room, "chart", {.globSet = "agr3_choreChart"_key, .again = pages({1})});
  scanItem(room, "processor",
           {.globSet = "agr3_foodProc"_key, .first = [](Talk& talk) {
              // Compared with >=, so mission states that come after synced count as well. Page 1
              // is added in that case.
              const bool housingSynced = talk.game.state.missions[{Site::colonyB, 2}] >= MissionState::synced;
              talk.pages(housingSynced ? std::vector{0, 1} : std::vector{0});
            }});
  scanItem(room, "goods", {.globSet = "agr3_kitGoods"_key});
  glow(room, "strip-light", {.size = {128, 48}, .a1 = 0.35, .colourTint = Tint::white, .flicker = true});
}

void toilets(RoomSetup& room) {
  roomSound(room, 0.3);
  openExit(room, "to-hub", {Way::front, {hub, "to-toilets"}, "txt_agr3_drH"_txt, "doorRubble"_room});
  scanItem(room, "toilet", {.globSet = "agr3_toilet"_key});
  item(room, "vines", {.globSet = "agr3_vines03"_key, .again = [](Talk& talk) {
                         // The repeat scan reads from another table than its own key suggests:
                         // obj_agr3_vines01 goes with the common area's vines, whose repeat scan
                         // also uses page 0,3, so an edit to that page shows in both rooms.
                         talk.from("obj_agr3_vines01"_txt).page({0, 3});
                       }});
  glow(room, "emergency-lamp", {48, 48}, Tint::pink, 0.55);
}

// Reached through the rubble instead of a code. The datapad is neither a clue for the coded doors
// in this dome nor part of the mission's goal.
void dodudozsRoom(RoomSetup& room) {
  roomSound(room, 0.3);
  openExit(room, "to-hall", {Way::front, {eastHall, "to-dodudoz"}, "txt_agr3_drHR"_txt, "doorRubble"_room});
  scanItem(room, "datapad",
           {.globSet = "agr3_dodudozDatapad"_key, .sprite = "sprAgr3datapad"_spr, .animated = true});
  glow(room, "door-lamp", {48, 48}, Tint::amber, 0.5);
  glow(room, "datapad-light", {24, 16}, Tint::teal, 0.4);
}

/// Her body, read: two pages of Tally's, and back to where we stood.
void rizoduScene(RoomSetup& room) {
  // Room and point both come from returnPoint, so the story hands the player back to the place the
  // scene was entered from. Its key is half of what the goal in mission() waits for.
  room.add<objAIStory>(Story{.globSet = "agr3_cutRizoduBody"_key,
                             .table = "obj_agr3_cutRizoduBody"_txt,
                             .first = pages({0, 1}),
                             .whichRoom = room.state.returnPoint.room,
                             .whereTo = room.state.returnPoint.point,
                             .nextIsPlayable = true});
  glow(room, "lentil-light", {96, 96}, Tint::pink, 0.3);
}

// The watch lists, in order, the room, the key of the scan, the key of the scene and the scene's
// room. These have to agree with the body in rizodusRoom and the story in rizoduScene, or the
// scene and the goal lose touch with each other.
MissionDef mission() {
  return {
      .mission = {Site::domes, 2},
      .start = {"agro3start"_room, landingPad},
      .missionCP2 = hub,
      .missionAudio = sounds,
      .doneKey = "agr3_trDone"_key,
      .date = "dateRizodu03_00"_room,
      .wayOut = Destination{"agro3start"_room, {138, 110}},
      .reminder = "load_trAgro3"_key,
      .occasion = {13},
      .goals =
          [](GoalCheck& check) {
            // The order of the two finds does not matter. If the lentil comes first, the check
            // holds when the player is back from the scene; if it comes last, it holds once the
            // plant is recorded. Asking for agro302 keeps the ending out of the scene's own room.
            if (check.in("agro302"_room) && check.done({"agr3_rizoduPlant"_key, "agr3_cutRizoduBody"_key}))
              check.give(objTrigDoneAgro3, "agr3_trDone"_key);
          },
      .triggers =
          {
              {objTrigDoneAgro3, [](Game&) { return missionDone("agr3_trDone"_key); }},
          },
      .midPoints = {{.rooms = {westHall, eastHall},
                     .resume = {hub, {320, 184}},
                     .reached =
                         [](const Game& game) {
                           // Needs the arrival talks of both default-code bedrooms; after just one
                           // of them this is still false.
                           return game.progress.allDone({"agr3_tr6"_key, "agr3_tr7"_key});
                         }}},
      .watches = {{"agro302"_room, "agr3_rizoduBody"_key, "agr3_cutRizoduBody"_key,
                   "cutAgro3rizoduBody"_room}},
      .flushes =
          buildingFlushes("cutAgro3flush"_room, hub, "cutAgro3outFlush"_room, "agro3start"_room, sounds),
  };
}

/// What the weather, the sky and the lights make of the habitat dome's rooms.
void describeHabitatRooms(Rooms& rooms) {
  rooms.describe("agro3start"_room, {.weather = Weather::rain, .clouds = true});
  // These rooms show the rain from under a roof. The other rooms inside are given no weather here,
  // even where roomSound lets the rain be heard.
  for (const Room windowed : {westHall, eastHall, "agro301"_room, "agro303"_room, "agro304"_room})
    rooms.describe(windowed, {.weather = Weather::rain, .shelteredWeather = true});
}

}  // namespace

void addHabitatRooms(Content& content) {
  // The mission is added first because the functions are registered on the Rooms it returns. A key
  // used by an exit, the goal or the watch has to be the same here: agro302, for instance, is
  // named by all three.
  Rooms& rooms = addMission(content, mission());
  rooms.add("agro3start"_room, landingGround);
  rooms.add(hub, commonArea);
  rooms.add(westHall, westHallRoom);
  rooms.add(eastHall, eastHallRoom);
  rooms.add("agro301"_room, zizadesRoom);
  rooms.add("agro302"_room, rizodusRoom);
  rooms.add("agro303"_room, zedusRoom);
  rooms.add("agro304"_room, davasRoom);
  rooms.add("agro305"_room, kitchen);
  rooms.add("agro306"_room, toilets);
  rooms.add("agro307"_room, dodudozsRoom);
  rooms.add("cutAgro3rizoduBody"_room, rizoduScene);
  describeHabitatRooms(content.rooms);
}

}  // namespace vq
