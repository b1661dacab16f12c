/*
 * Builds the rooms, cutscenes and rules of one Colony B mission and registers them in a Content.
 * addHousingRooms is the way in: it adds the mission, then pairs room ids with builders that fill
 * a RoomSetup with exits, things to scan, lamps and sound. The builders keep no state of their
 * own. They work together through progress keys: a scan or scene in one room sets the key that a
 * lock, label or goal in another reads. Cutscenes pass control on by room id and come back through
 * the saved returnPoint.
 */
#include "game/world/colony_b/housing/housing.h"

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
#include "game/world/colony_b/fittings.h"
#include "game/world/landing.h"

namespace vq {
namespace {

using namespace colonyB;
using enum AiEmote;

constexpr SoundGroup sharedSounds = SoundGroup::shared;
// Used both as the mission's audio and as the group the flush scene swaps in, so the two stay in
// step.
constexpr SoundGroup sounds = SoundGroup::housing;
constexpr int indoorShadow = 2;

constexpr SoundSlot hum{.useSound = "sndColB1ServerRackHumm2"_snd, .vol = 0.2, .thisRoomSFX = true};
constexpr SoundSlot rainOnRoof{.useSound = "sndRainRoof01"_snd, .vol = 0.6, .thisRoomSFX = true};

// The hum stays at 0.2 while each room picks its own rain, from 0.3 in hallB to 0.8 in
// kayleesRoom. Rooms that need another mix, such as the passage with no hum, add their own
// objSoundBGM.
void blockSound(RoomSetup& room, double rain = 0.6) {
  room.add<objSoundBGM>().loop(hum).loop({.useSound = "sndRainRoof01"_snd, .vol = rain, .thisRoomSFX = true});
}

/// Something that can be looked at again, and is then "Look at" its name.
objScanItem& keepsake(RoomSetup& room, Where where, Key key, Script first = {}) {
  // Without a script of its own, a keepsake reads all its pages. Whichever script is used goes in
  // as both first and again, so one that tests progress, like the toy's in hallC, can read
  // differently on a later look.
  if (!first) first = [](Talk& talk) { talk.all(); };
  return scanItem(
      room, where,
      {.globSet = key, .renamed = Renamed::lookAt, .first = first, .again = first, .lookAgain = true});
}

/// Something that says its piece once.
objScanItem& sight(RoomSetup& room, Where where, Key key) { return scanItem(room, where, {.globSet = key}); }

/// A door that never opens and says nothing: whoever is behind it is not answering.
void shutRoom(RoomSetup& room, const char* where, Way way, TextRef label) {
  // A Doorway needs a destination, so this one leads back to its own marker in the same room. The
  // permanent lock keeps it from being used, and noText stands in for the refusal page that the
  // other locks give in pg1.
  lockExit(room, where, {way, {room.id(), where}, label},
           {.toUnlockMe = "sys_permLock"_key, .lockLabel = LockLabel::plain, .noText = true});
}

void lavatory(RoomSetup& room, TextRef why) {
  // Points at itself like shutRoom, but passes a refusal page, so each hall can give its own
  // reason.
  lockExit(room, "lavatory", {Way::back, {room.id(), "lavatory"}, "txt_clb3_drBath01"_txt},
           {.toUnlockMe = "sys_permLock"_key, .lockLabel = LockLabel::plain, .pg1 = why});
}

Doorway terminal(const RoomSetup& room) {
  // terminalStart sets this key, so a room built after the first talk gets the second label,
  // whichever of the two halls the talk was started from.
  const TextRef label = room.done("clb3_terminal02"_key) ? "txt_clb3_drTrm2"_txt : "txt_clb3_drTrm1"_txt;
  return {Way::back, "cutColB3terminal02"_room, label, "doorTerminal"_room, true};
}

void landingGround(RoomSetup& room) {
  landing(room, {.intro = {.globSet = "clb3_tr1"_key},
                 .wayIn = Doorway{Way::back, {"colB3hallAsouth"_room, {156, 176}}, "txt_clb3_dr0"_txt},
                 .closing = TriggerSettings{.globSet = "clb3_trOut"_key, .emotes = {{sad, sad, sad}}}});
  // Hall A South starts one of these themes and the mess hall the other, so both are stopped here,
  // whichever was carried outside.
  room.add<objSoundStop>().stop("sndBGMcolB3"_snd).stop("sndBGMmissionSuccess"_snd);
  glow(room, "red-lamp",
       {.size = {16, 16}, .a1 = 0.75, .colourTint = Lamp::locked, .pulseTo = Vec{32, 32}, .flicker = true});
  mainsLamp(room, "door-lamp", Lamp::emergency, {48, 24}, 0.3);
  sight(room, "sandbags", "clb3_sandbags01"_key);
  for (const char* puddle : {"splash-1", "splash-2", "splash-3"}) room.place<objRainSplash2>(puddle);
}

void hallASouth(RoomSetup& room) {
  // This flag turns the room round. Before it, the way out is locked, Hall A can be opened and the
  // housing theme plays. After it, the way out is free, Hall A is shut for good and no theme is
  // started.
  const bool done = room.done("clb3_trDone"_key);
  lockExit(room, "way-out", {Way::front, {"colB3start"_room, {188, 176}}, "txt_clb3_dr0e"_txt},
           {.triggerLock = "clb3_trDone"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_clb3_lck1"_txt});
  // One doorway: it waits for the rota on the screen, and once we are done it is shut for good.
  const Doorway toHallA{Way::back, {"colB3hallA"_room, {316, 176}}, "txt_clb3_drHA"_txt};
  if (done)
    lockExit(
        room, "hall-a", toHallA,
        {.toUnlockMe = "sys_permLock"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_clb3_drHA_lck2"_txt});
  else
    lockExit(room, "hall-a", toHallA,
             {.toUnlockMe = "clb3_messScreen"_key,
              .lockLabel = LockLabel::plain,
              .pg1 = "txt_clb3_drHA_lck1"_txt});
  // The digits come from the game's passcodes, so none are kept here. Unlike the Hall A door, this
  // one waits for no key: a player who already knows the code can go straight in.
  passwordExit(room, "mess-door", {Way::back, {"colB3mess"_room, {143, 100}}, "txt_clb3_drM"_txt},
               {.globSet = "clb3_drMess01"_key,
                .pwLock = room.game.passcodes.clb3pass01,
                .pg1 = "txt_clb3_drM_lck1"_txt});
  // One trigger stands at each way in, and both carry the same key, so the two count as one event.
  for (const char* end : {"from-outside", "from-hall"}) trigger(room, end, {.globSet = "clb3_tr2"_key});

  // Reading the rota sets clb3_messScreen, the key that the hall-a lock above waits for. Change it
  // in one place and it must change in the other.
  const Script rota = [](Talk& talk) { talk.all(); };
  scanItem(room, "screen",
           {.globSet = "clb3_messScreen"_key, .first = rota, .again = rota, .animated = true});
  sight(room, "small-tent", "clb3_refugeeTentSm"_key);
  keepsake(room, "bedding", "clb3_sleepingArea01"_key);
  sight(room, "posters", "clb3_posters01"_key);
  sight(room, "drawings", "clb3_childsDrawings01"_key);

  batteryLamp(room, "lamp-1", Lamp::emergency, {48, 28}, 0.35);
  batteryLamp(room, "lamp-2", Lamp::emergency, {48, 28}, 0.35);
  batteryLamp(room, "screen-glow", Tint::teal, {56, 36}, 0.5);
  room.add<objGUIshadow>(indoorShadow);
  // Before the end, this room starts its theme and fades out the mess hall's. Afterwards it asks
  // for the hum alone and stops nothing, which leaves the mess hall's theme to be ended on the
  // landing ground.
  if (!done) {
    room.add<objSoundBGM>().theme("sndBGMcolB3"_snd).loop(hum);
    room.add<objSoundStop>().stop("sndBGMmissionSuccess"_snd, StopFade::twoSeconds);
  } else {
    room.add<objSoundBGM>().loop(hum);
  }
}

void hallA(RoomSetup& room) {
  // One Lock serves four exits, the way back south included, so they all open together. The
  // terminal must therefore stay an openExit: it is the one way on from here until its talk has
  // set the key.
  const Lock needsTerminal{
      .toUnlockMe = "clb3_terminal02"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_clb3_lck3"_txt};
  lockExit(room, "room-1", {Way::right, {"colB3room01"_room, {436, 156}}, "txt_clb3_drHA1"_txt},
           needsTerminal);
  lockExit(room, "room-2", {Way::back, {"colB3room02"_room, {86, 156}}, "txt_clb3_drHA2"_txt}, needsTerminal);
  lockExit(room, "hall-b", {Way::left, {"colB3hallB"_room, {32, 160}}, "txt_clb3_drHB"_txt}, needsTerminal);
  lockExit(room, "south", {Way::front, {"colB3hallAsouth"_room, {162, 88}}, "txt_clb3_drHAS"_txt},
           needsTerminal);
  openExit(room, "terminal", terminal(room));
  trigger(room, "doormat", {.globSet = "clb3_tr3"_key});

  sight(room, "big-tent", "clb3_refugeeTentLg"_key);
  sight(room, "notices", "clb3_bulletinBoard"_key);
  sight(room, "posters", "clb3_posters02"_key);
  sight(room, "beds", "clb3_beds01"_key);
  sight(room, "toy", "clb3_childsToy01"_key);

  // The strips are mains lamps, while the terminal's glow and the exit lamp are battery lamps, so
  // a power cut leaves just those two shining.
  for (const char* strip : {"strip-1", "strip-2", "strip-3", "strip-4"}) mainsLamp(room, strip, Lamp::strip);
  batteryLamp(room, "terminal-glow", Tint::teal, {40, 28}, 0.45);
  batteryLamp(room, "exit-lamp", Lamp::emergency);
  room.add<objGUIshadow>(indoorShadow);
  blockSound(room, 0.4);
}

void kayleesRoom(RoomSetup& room) {
  // The far end is given here as a marker name instead of a point. It is the name hallA uses for
  // its exit into this room, so renaming that exit means changing this line too.
  openExit(room, "door", {Way::right, {"colB3hallA"_room, "room-1"}, "txt_clb3_drHA"_txt});
  keepsake(room, "bed", "clb3_bedKaylee"_key);
  keepsake(room, "shoes", "clb3_runningShoes01"_key);
  keepsake(room, "plants", "clb3_plants01"_key);
  keepsake(room, "curtain", "clb3_curtain01"_key);
  mainsLamp(room, "bulb", Lamp::bulb, {80, 48}, 0.4);
  mainsLamp(room, "window", Lamp::dusk, {48, 32}, 0.2);
  room.add<objGUIshadow>(indoorShadow);
  blockSound(room, 0.8);
}

void elazarsRoom(RoomSetup& room) {
  openExit(room, "door", {Way::left, {"colB3hallA"_room, "room-2"}, "txt_clb3_drHA"_txt});
  keepsake(room, "bed", "clb3_bedElazar"_key);
  keepsake(room, "books", "clb3_books01"_key);
  keepsake(room, "painting", "clb3_painting01"_key);
  keepsake(room, "shelf", "clb3_shelf01"_key);
  mainsLamp(room, "reading-lamp", Lamp::bulb, {72, 40}, 0.45);
  room.add<objGUIshadow>(indoorShadow);
  blockSound(room, 0.7);
}

void hallB(RoomSetup& room) {
  openExit(room, "hall-a", {Way::left, {"colB3hallA"_room, "hall-b"}, "txt_clb3_drHA"_txt});
  openExit(room, "hall-c", {Way::right, {"colB3hallC"_room, "hall-b"}, "txt_clb3_drHC"_txt});
  shutRoom(room, "room-3", Way::back, "txt_clb3_drHB1"_txt);
  shutRoom(room, "room-4", Way::back, "txt_clb3_drHB2"_txt);
  lavatory(room, "txt_clb3_drBath01_lck1"_txt);

  keepsake(room, "mingan", "clb3_bedMingan"_key);
  keepsake(room, "tao", "clb3_taoBed"_key);
  keepsake(room, "beds", "clb3_beds04"_key);
  keepsake(room, "sleeping", "clb3_sleepingArea02"_key);
  // sight passes on nothing but the key, so things that need animation or emotes call scanItem
  // directly.
  scanItem(room, "filter", {.globSet = "clb3_waterFilter"_key, .animated = true});
  scanItem(room, "posters", {.globSet = "clb3_posters03"_key, .emotes = {{sad, angry, sad}}});

  // These are all battery lamps, so a power cut takes no light from this hall.
  for (const char* lamp : {"lamp-1", "lamp-2", "lamp-3"})
    batteryLamp(room, lamp, Lamp::emergency, {48, 28}, 0.35);
  room.add<objGUIshadow>(indoorShadow);
  blockSound(room, 0.3);
}

void hallC(RoomSetup& room) {
  openExit(room, "hall-b", {Way::right, {"colB3hallB"_room, "hall-c"}, "txt_clb3_drHB"_txt});
  openExit(room, "room-5", {Way::back, {"colB3room05"_room, {436, 156}}, "txt_clb3_drHC1"_txt});
  openExit(room, "hall-d", {Way::left, {"colB3hallD"_room, {32, 160}}, "txt_clb3_drHD"_txt});
  openExit(room, "terminal", terminal(room));
  lavatory(room, "txt_clb3_drBath01_lck2"_txt);

  keepsake(room, "couch", "clb3_couch01"_key);
  sight(room, "hanging-plants", "clb3_hangPlants"_key);
  sight(room, "crates", "clb3_foodCrates03"_key);
  sight(room, "beds", "clb3_beds02"_key);
  // The second toy says more once the first has been seen.
  keepsake(room, "toy", "clb3_childToy02"_key, [](Talk& talk) {
    // Page 0 is read on every look, and page 1 follows only if the toy in Hall A has been scanned.
    // Since keepsake reuses the script, a player who missed that toy can find it and come back for
    // page 1. Mind the spelling of the keys: childsToy01 there, childToy02 here.
    talk.pages({0});
    if (talk.done("clb3_childsToy01"_key)) talk.pages({1});
  });

  for (const char* strip : {"strip-1", "strip-2", "strip-3", "strip-4"}) mainsLamp(room, strip, Lamp::strip);
  batteryLamp(room, "terminal-glow", Tint::teal, {40, 28}, 0.45);
  room.add<objGUIshadow>(indoorShadow);
  blockSound(room, 0.4);
}

void hallD(RoomSetup& room) {
  openExit(room, "hall-c", {Way::right, {"colB3hallC"_room, "hall-d"}, "txt_clb3_drHC"_txt});
  shutRoom(room, "room-6", Way::back, "txt_clb3_drHD2"_txt);
  lavatory(room, "txt_clb3_drBath01_lck3"_txt);

  keepsake(room, "sarabjit", "clb3_bedSarabjit"_key);
  sight(room, "beds", "clb3_beds03"_key);
  keepsake(room, "sleeping", "clb3_sleepingArea03"_key);
  sight(room, "shower", "clb3_shower"_key);
  keepsake(room, "broken-light", "clb3_brokenLight01"_key);
  sight(room, "drone", "clb3_drone01"_key);

  batteryLamp(room, "way-back-lamp", Lamp::emergency, {56, 32}, 0.4);
  // The inner call places the lamp first and hands it to the glow, so the light belongs to that
  // lamp and cannot be placed without it.
  room.place<objLightBroken>("broken-glow", room.place<objBrokenLight01>("broken-lamp"));
  room.add<objGUIshadow>(indoorShadow);
  // The same mix as blockSound, with the rain at 1, the loudest in the block.
  room.add<objSoundBGM>().loop(hum).loop({.useSound = "sndRainRoof01"_snd, .vol = 1, .thisRoomSFX = true});
}

void miladasRoom(RoomSetup& room) {
  openExit(room, "door", {Way::right, {"colB3hallC"_room, "room-5"}, "txt_clb3_drHC"_txt});
  keepsake(room, "bed", "clb3_bedMilada"_key);
  keepsake(room, "photo", "clb3_photo01"_key);
  keepsake(room, "shelf", "clb3_shelf02"_key);
  keepsake(room, "medicines", "clb3_medStuff"_key);
  mainsLamp(room, "bulb", Lamp::bulb, {72, 44}, 0.4);
  room.add<objGUIshadow>(indoorShadow);
  blockSound(room, 0.6);
}

void messHall(RoomSetup& room) {
  // Read once while the room is built, so the hole's picture, the exit behind the counter and the
  // wording of the lock all agree with each other.
  const bool partsTaken = room.done("clb3_cutFoodProc"_key);
  // Once the parts are out, the draught behind the counter shows where he cut through the wall.
  room.show("hole", partsTaken);
  // This lock and the one on the passage's way back wait for the same key, set by the second scene
  // at the body, so the whole route out opens at once.
  lockExit(room, "way-back", {Way::front, {"colB3hallAsouth"_room, {196, 112}}, "txt_clb3_drHAS"_txt},
           {.toUnlockMe = "clb3_cutVoveraBody2"_key,
            .lockLabel = LockLabel::plain,
            .pg1 = partsTaken ? "txt_clb3_lck2"_txt : "txt_clb3_lck1"_txt});
  // The room has either the counter or the hole as an exit, not both. The counter leads to
  // partsScene, whose key makes the next build offer the hole instead. The passage returns to the
  // marker "hole", so that name is shared with it.
  if (partsTaken)
    openExit(room, "hole",
             {Way::back, {"colB3passage"_room, {96, 166}}, "txt_clb3_drHole01"_txt, "doorTunnel"_room});
  else
    openExit(room, "counter",
             {Way::back, "cutColB3foodProc"_room, "txt_clb3_drFoodProc"_txt, "doorTakeItem"_room, true});
  trigger(room, "doormat", {.globSet = "clb3_tr4"_key});
  // Goes with the midPoints entry in mission(), which resumes in this room at 144,108, close to
  // the 143,100 where the player arrives from Hall A South. missionCP2 names this room as well.
  room.add<objCTRLcheckpoint>();

  // The key that disables this item has the clb2 prefix and is not set by any scan or scene of
  // this mission, so the item depends on progress made elsewhere.
  scanItem(room, "food-processor",
           {.globSet = "clb3_foodProc"_key,
            .find = Find::questItem2,
            .oneShot = true,
            .disableIf = "clb2_cutRecepSwitch"_key});
  keepsake(room, "table", "clb3_table01"_key);
  keepsake(room, "chair", "clb3_tossedChair"_key);
  keepsake(room, "schedule", "clb3_schedule01"_key);
  sight(room, "crates-1", "clb3_foodCrates01"_key);
  scanItem(room, "crates-2", {.globSet = "clb3_foodCrates02"_key, .animated = true});

  for (const char* lamp : {"lamp-1", "lamp-2", "lamp-3", "lamp-4"})
    mainsLamp(room, lamp, Lamp::bulb, {56, 32}, 0.3);
  batteryLamp(room, "front-lamp", Lamp::bulb, {72, 40}, 0.3);
  room.add<objGUIshadow>(indoorShadow);
  // The counterpart of Hall A South's music: each room starts its own theme and fades the other's
  // over two seconds, so walking through the door crosses from one to the other.
  room.add<objSoundBGM>().theme("sndBGMmissionSuccess"_snd).loop(hum);
  room.add<objSoundStop>().stop("sndBGMcolB3"_snd, StopFade::twoSeconds);
}

void passage(RoomSetup& room) {
  lockExit(
      room, "mess", {Way::left, {"colB3mess"_room, "hole"}, "txt_clb3_drM"_txt},
      {.toUnlockMe = "clb3_cutVoveraBody2"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_clb3_lck4"_txt});
  openExit(room, "heron",
           {Way::right, {"colB3ship"_room, "passage"}, "txt_clb3_drHole01e"_txt, "doorTunnel"_room});
  // Names a trigger object instead of giving settings. What it does is in the triggers table of
  // mission(), where stopPlayer is false so that the player keeps moving while it speaks.
  trigger(room, "halfway", objTrigColB3tr5);
  batteryLamp(room, "torch", Tint::amber, {64, 36}, 0.5);
  batteryLamp(room, "hangar-light", Lamp::strip, {48, 40}, 0.3);
  room.add<objGUIshadow>(indoorShadow);
  room.add<objSoundBGM>().loop({.useSound = "sndRainRoof01"_snd, .vol = 0.3, .thisRoomSFX = true});
}

void heronHangar(RoomSetup& room) {
  openExit(room, "passage",
           {Way::left, {"colB3passage"_room, "heron"}, "txt_clb3_drHole01"_txt, "doorTunnel"_room});
  // His last drawing reads differently once it makes three of his sheets.
  scanItem(room, "schematic",
           {.globSet = "clb3_schem04"_key,
            .first =
                [](Talk& talk) {
                  // With a count of 2 this reads pages 0, 1, 2 and 5; with 3 it reads 3, 4 and 5,
                  // so page 5 closes both versions. trackCount below names the same counter, so
                  // whether this sheet is included depends on the count being raised before the
                  // script runs.
                  if (talk.game.progress["qtySchematics"_key] < 3)
                    talk.pages({0, 1, 2, 5});
                  else
                    talk.pages({3, 4, 5});
                },
            .trackCount = "qtySchematics"_key});
  // The watches entry in mission() ties this key to the first scene at the body, so the two must
  // be changed together.
  scanItem(room, "vovera", body("clb3_voveraBody"_key, {}));
  room.add<objCTRLcutscene>();
  scanItem(room, "heron", {.globSet = "clb3_ship01"_key, .first = pages({0}), .again = [](Talk& talk) {
                             // page takes a single position in the text table, while pages takes a
                             // list, so this is one text and not pages 0 and 3.
                             talk.page({0, 3});
                           }});
  mainsLamp(room, "work-lamp", Lamp::bulb, {96, 56}, 0.45);
  batteryLamp(room, "welds", Tint::amber, {48, 24}, 0.25);
  room.add<objGUIshadow>(indoorShadow);
  room.add<objSoundBGM>().loop(rainOnRoof);
}

// --- The terminal's talk ---

constexpr TextName terminalTable = "obj_clb3_cutTerminal02"_txt;
// Must be the choice in the third slot of allChoices, because terminalMenu puts the way out there.
constexpr Choice leaving = Choice::circle;

/// Every page of the talk is read on each visit, and only leaving fades.
Story terminalPage(const RoomSetup& room, Key key) {
  // dontSet means that the story's own key records nothing, so anything that must be remembered
  // about the talk has to be set by hand, as terminalStart does. The point is passed through every
  // page so that the way out can still use it.
  return {.globSet = key, .whereTo = room.state.returnPoint.point, .dontSet = true, .dontFade = true};
}

void terminalStart(RoomSetup& room) {
  // Set as soon as the scene is built, so even a talk that goes no further opens Hall A's doors
  // and changes the terminal's label. This is not the story's key, which has "cut" in its name.
  room.progress.set("clb3_terminal02"_key);
  Story story = terminalPage(room, "clb3_cutTerminal02"_key);
  story.table = terminalTable;
  story.first = [](Talk& talk) { talk.pages({0, 1}).ask(); };
  // Rooms go by answer position: the first answer leads to a, the second to b, the third to c. The
  // menus number their topics the same way, as 0, 1 and 2.
  story.byAnswer = {"cutColB3terminal02a"_room, "cutColB3terminal02b"_room, "cutColB3terminal02c"_room};
  story.trackAns = true;
  room.add<objAIStory>(story);
}

void terminalTopic(RoomSetup& room, Key key, TextName table, Room menu) {
  Story story = terminalPage(room, key);
  story.table = table;
  // A topic asks nothing, so it has one next room, its menu. Control then alternates between topic
  // and menu until the player chooses to leave.
  story.whichRoom = menu;
  room.add<objAIStory>(story);
}

/// The two topics not just read, and the way out.
void terminalMenu(RoomSetup& room, Key key, std::array<int, 2> topics, std::array<Room, 2> rooms) {
  Story story = terminalPage(room, key);
  story.table = terminalTable;
  // topics is captured by value because the script outlives this call.
  story.first = [topics](Talk& talk) {
    talk.page({1, 5});
    // Column 3 holds the way out. For topics {0, 2}, the menu after the second topic, the columns
    // are {0, 2, 3}: the three slots take their texts from row 2 at columns 0, 2 and 3, and their
    // replies from row 3 at the same columns.
    const std::array<int, 3> columns{topics[0], topics[1], 3};
    for (std::size_t slot = 0; slot < columns.size(); ++slot) {
      Answer& answer = talk.answer(allChoices[slot]);
      answer.text = talk.game.texts.at(terminalTable, {2, columns[slot]});
      answer.reply = talk.game.texts.line(terminalTable, {3, columns[slot]});
    }
  };
  // Matched to the slots filled above, so rooms must be in the same order as topics, or an answer
  // would open a different topic from the one it names.
  story.byAnswer = {rooms[0], rooms[1], room.state.returnPoint.room};
  story.trackAns = true;
  // Two of the three answers lead to further cutscenes and only the way out leads to a playable
  // room, so the playable flag is narrowed to that one choice.
  story.specPlayable = leaving;
  story.nextIsPlayable = true;
  room.add<objAIStory>(story);
}

void screenLight(RoomSetup& room) {
  batteryLamp(room, "screen", Tint::teal, {200, 120}, 0.35);
  room.add<objSoundBGM>().loop(
      {.useSound = "sndGenericTerminalAmbientLoop2"_snd, .vol = 0.5, .thisRoomSFX = true});
}

void addTerminalScenes(Rooms& rooms) {
  rooms.add("cutColB3terminal02"_room, [](RoomSetup& room) {
    terminalStart(room);
    screenLight(room);
  });
  // Each topic is paired with the menu that leaves it out: a goes to menu01, which offers b and c;
  // b goes to menu02, with a and c; c goes to menu03, with a and b.
  const struct {
    Room room;
    Key key;
    TextName table;
    Room menu;
  } topics[] = {
      {"cutColB3terminal02a"_room, "clb3_cutTerminal02a"_key, "obj_clb3_cutTerminal02a"_txt,
       "cutColB3terminal02_menu01"_room},
      {"cutColB3terminal02b"_room, "clb3_cutTerminal02b"_key, "obj_clb3_cutTerminal02b"_txt,
       "cutColB3terminal02_menu02"_room},
      {"cutColB3terminal02c"_room, "clb3_cutTerminal02c"_key, "obj_clb3_cutTerminal02c"_txt,
       "cutColB3terminal02_menu03"_room},
  };
  // The lambda copies its topic, because the array is local and is gone by the time a room is
  // built.
  for (const auto& topic : topics)
    rooms.add(topic.room, [topic](RoomSetup& room) {
      terminalTopic(room, topic.key, topic.table, topic.menu);
      screenLight(room);
    });
  rooms.add("cutColB3terminal02_menu01"_room, [](RoomSetup& room) {
    terminalMenu(room, "clb3_cutTerminal02m1"_key, {1, 2},
                 {"cutColB3terminal02b"_room, "cutColB3terminal02c"_room});
    screenLight(room);
  });
  rooms.add("cutColB3terminal02_menu02"_room, [](RoomSetup& room) {
    terminalMenu(room, "clb3_cutTerminal02m2"_key, {0, 2},
                 {"cutColB3terminal02a"_room, "cutColB3terminal02c"_room});
    screenLight(room);
  });
  rooms.add("cutColB3terminal02_menu03"_room, [](RoomSetup& room) {
    terminalMenu(room, "clb3_cutTerminal02m3"_key, {0, 1},
                 {"cutColB3terminal02a"_room, "cutColB3terminal02b"_room});
    screenLight(room);
  });
}

// --- The parts, and Vovera ---

void partsScene(RoomSetup& room) {
  // Returns the player to the room and point they left. Back in the mess hall, this scene's key
  // swaps the counter for the hole and satisfies the goal that grants clb3_tr6.
  const Destination back = room.state.returnPoint;
  room.add<objAIStory>(Story{.globSet = "clb3_cutFoodProc"_key,
                             .table = "obj_clb3_cutFoodProc"_txt,
                             .whichRoom = back.room,
                             .whereTo = back.point,
                             .nextIsPlayable = true});
  batteryLamp(room, "lamp", Tint::amber, {320, 320}, 0.5);
}

void bagScene(RoomSetup& room) {
  // First link of a chain held together by whichRoom: this scene names the second, the second
  // names listScene, and only listScene goes to the returnPoint's room and marks it as playable.
  room.add<objAIStory>(Story{.globSet = "clb3_cutVoveraBody"_key,
                             .table = "obj_clb3_cutVoveraBody"_txt,
                             .whichRoom = "cutColB3voveraBody2"_room,
                             .whereTo = room.state.returnPoint.point});
  batteryLamp(room, "lamp", Tint::amber, {200, 120}, 0.4);
}

void rotaScene(RoomSetup& room) {
  // This key, and not the last scene's, opens the ways back and counts towards the end of the
  // mission. The goal also asks for the player to be in colB3ship, so it cannot be met until
  // listScene has returned there.
  room.add<objAIStory>(Story{.globSet = "clb3_cutVoveraBody2"_key,
                             .table = "obj_clb3_cutVoveraBody2"_txt,
                             .first =
                                 [](Talk& talk) {
                                   // With no schematics found, pages 0 and 2 are read; with one or
                                   // more, pages 0 and 1.
                                   talk.pages({0, talk.game.progress["qtySchematics"_key] > 0 ? 1 : 2});
                                 },
                             .whichRoom = "cutColB3voveraBody3"_room,
                             .whereTo = room.state.returnPoint.point});
  batteryLamp(room, "lamp", Tint::amber, {200, 120}, 0.4);
}

void listScene(RoomSetup& room) {
  const Destination back = room.state.returnPoint;
  room.add<objAIStory>(Story{
      .globSet = "clb3_cutVoveraBody3"_key,
      .table = "obj_clb3_cutVoveraBody3"_txt,
      .first =
          [](Talk& talk) {
            // Six pages are read either way, and only the last one differs: 5 if the second mines
            // mission has been brought home, 6 for any other state.
            const bool labHome = talk.game.state.missions[{Site::mines, 2}] == MissionState::broughtHome;
            talk.pages({0, 1, 2, 3, 4, labHome ? 5 : 6});
          },
      .whichRoom = back.room,
      .whereTo = back.point,
      .nextIsPlayable = true});
  batteryLamp(room, "screen", Tint::teal, {160, 100}, 0.4);
  room.add<objSoundBGM>().loop({.useSound = "sndGeneralDataPadAudio"_snd, .thisRoomSFX = true});
}

MissionDef mission() {
  return {
      .mission = {Site::colonyB, 2},
      .start = {"colB3start"_room, {320, 206}},
      .missionCP2 = "colB3mess"_room,
      .missionAudio = sounds,
      .doneKey = "clb3_trDone"_key,
      .date = "dateVovera03_00"_room,
      .wayOut = Destination{"colB3start"_room, {180, 176}},
      .occasion = {14},
      .goals =
          [](GoalCheck& check) {
            // Both goals test the room as well as the key, because the keys are set in cutscene
            // rooms and the triggers have to run where the player stands afterwards.
            if (check.in("colB3mess"_room) && check.done("clb3_cutFoodProc"_key))
              check.give(objTrigColB3tr6, "clb3_tr6"_key);
            if (check.in("colB3ship"_room) && check.done("clb3_cutVoveraBody2"_key))
              check.give(objTrigDoneColB3, "clb3_trDone"_key);
          },
      .triggers =
          {
              {objTrigColB3tr5,
               [](Game&) {
                 return one({.globSet = "clb3_tr5"_key,
                             .first = [](Talk& talk) { talk.all().shake({0}); },
                             .stopPlayer = false});
               }},
              {objTrigColB3tr6,
               [](Game&) {
                 return one({.globSet = "clb3_tr6"_key, .emotes = {{sad, sad, dontUnderstand}}});
               }},
              {objTrigDoneColB3, [](Game&) { return missionDone("clb3_trDone"_key); }},
          },
      .midPoints = {{.rooms = {"colB3mess"_room}, .resume = {"colB3mess"_room, {144, 108}}}},
      .watches = {{"colB3ship"_room, "clb3_voveraBody"_key, "clb3_cutVoveraBody"_key,
                   "cutColB3voveraBody"_room}},
      .flushes = {{.room = "cutColB3flush"_room,
                   .next = "colB3start"_room,
                   .sounds = SoundSwap{{sharedSounds}, {sounds}}}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the housing wing's rooms.
void describeHousingRooms(Rooms& rooms) {
  // The landing ground is the one room described here. Indoors, the rain is made by the sound
  // loops alone.
  rooms.describe("colB3start"_room, {.weather = Weather::rain, .clouds = true});
}

}  // namespace

void addHousingRooms(Content& content) {
  // The mission goes in first and gives back the Rooms that the builders are added to. The ids
  // below must match those used by exits, stories and mission() letter for letter, since that is
  // all that links them.
  Rooms& rooms = addMission(content, mission());
  rooms.add("colB3start"_room, landingGround);
  rooms.add("colB3hallAsouth"_room, hallASouth);
  rooms.add("colB3hallA"_room, hallA);
  rooms.add("colB3room01"_room, kayleesRoom);
  rooms.add("colB3room02"_room, elazarsRoom);
  rooms.add("colB3hallB"_room, hallB);
  rooms.add("colB3hallC"_room, hallC);
  rooms.add("colB3hallD"_room, hallD);
  rooms.add("colB3room05"_room, miladasRoom);
  rooms.add("colB3mess"_room, messHall);
  rooms.add("colB3passage"_room, passage);
  rooms.add("colB3ship"_room, heronHangar);
  // No door leads to the scenes at the body: the first is reached through the mission's watches
  // entry and the other two through the story before them. The parts scene is reached from the
  // mess hall's counter.
  rooms.add("cutColB3foodProc"_room, partsScene);
  rooms.add("cutColB3voveraBody"_room, bagScene);
  rooms.add("cutColB3voveraBody2"_room, rotaScene);
  rooms.add("cutColB3voveraBody3"_room, listScene);
  addTerminalScenes(rooms);
  describeHousingRooms(content.rooms);
}

}  // namespace vq
