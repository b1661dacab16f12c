/*
 * Builds the agroponics dome and its mission, with one function for each room. addAgroponicsRooms
 * registers the mission and ties each room key to the function that fills the room when it is set
 * up. The rooms pass nothing to one another directly; they read and record progress keys. So
 * agr_machine01 and agr_machine02 carry the mixer through its states, agr_machine02 also opens the
 * overgrown doors, and the nine plant keys recorded through crop() lead by way of the goals to
 * agr_trDone1, which unlocks the hub's door to the shower.
 */
#include "game/world/domes/agroponics/agroponics.h"
#include "game/dialogue/named_talks.h"
#include "game/story/goals.h"

#include "game/presentation/props.h"
#include "game/presentation/sound/helpers.h"
#include "game/presentation/weather.h"
#include "game/save/checkpoint.h"
#include "game/story/ai_story.h"
#include "game/story/director.h"
#include "game/world/domes/agroponics/crop.h"
#include "game/world/furnishing.h"
#include "game/world/landing.h"

namespace vq {
namespace {

using enum AiEmote;

constexpr Colour sickGreen{147, 184, 81};

// The tray at the mixer. Its sprite is picked once, in the constructor, from agr_machine02. That
// key is recorded in vialScene, a room of its own, so coming back builds the tray anew and shows
// it open.
class objAgr1machTray : public Scenery {
 public:
  objAgr1machTray(Game& owner, Handle<rt::Instance> machine)
      : Scenery(owner, owner.progress.done("agr_machine02"_key) ? "sprAgro1machTray_open"_spr
                                                                : "sprAgro1machTray"_spr) {
    // The machine has to exist before the tray can point to it, which is why mixer() creates the
    // machine first.
    keepAbove = machine;
  }
};

/// The theme and the drip of the dome, under as much rain as this room's roof lets through.
objSoundBGM& underGlass(RoomSetup& room, double rain) {
  room.add<objSoundAgro1>();
  // That only starts the theme; the controller keeps it at the volume that the player has chosen.
  objSoundBGM& sound = room.add<objSoundBGM>().theme("sndBGMagro1a"_snd).ambience("sndAmbDomes"_snd);
  // Returned so that a room can chain loops of its own after the rain. shower(), for instance,
  // gets rain at 0.2 and then adds the steam pipe at 0.25 on the same controller.
  return sound.loop({.useSound = "sndRainOnGlass"_snd, .vol = rain, .thisRoomSFX = true});
}

// One size and strength for the lamps in the hub, the roots, the tray hall and the legumes, so a
// change here reaches all four rooms.
void growLamp(RoomSetup& room, Where where) { glow(room, where, {64, 32}, Tint::pink, 0.4); }

// The exit sits at the spot named to-hub, so a room that uses this needs a spot of that name. The
// arrival is a point in the hub, different for each caller. shower() does without this helper
// because it arrives at a named spot instead.
void backToHub(RoomSetup& room, Way way, Vec arrival) {
  openExit(room, "to-hub", {way, {"agroAhub"_room, arrival}, "txt_agr_drH"_txt});
}

void landingGround(RoomSetup& room) {
  landing(room, {.intro = {.globSet = "agr_tr1"_key},
                 .wayIn = Doorway{Way::back, {"agroDecon1"_room, {162, 134}}, "txt_agr_dr0"_txt},
                 .closing = TriggerSettings{.globSet = "agr_trOut1"_key}});
  // These are the two sounds that underGlass starts, so stepping out of the shower fades the
  // dome's music and ambience. If the theme changes there, it has to change here too, or the new
  // one is not faded.
  room.add<objSoundStop>().stop("sndBGMagro1a"_snd, StopFade::twoSeconds).stop("sndAmbDomes"_snd);
  for (const char* puddle : {"splash-1", "splash-2", "splash-3"}) room.place<objRainSplash2>(puddle);
  for (const char* beacon : {"beacon-left", "beacon-right"})
    glow(room, beacon, {.size = {16, 16}, .a1 = 0.9, .colourTint = Tint::pink, .pulseTo = Vec{32, 32}});
  glow(room, "dome-glow", {220, 120}, Tint::pink, 0.15);
}

void shower(RoomSetup& room) {
  underGlass(room, 0.2).loop({.useSound = "sndSteamPipe1"_snd, .vol = 0.25, .thisRoomSFX = true});
  // The mission's wayOut names the same point, {133, 122}, on the landing ground. If the door
  // moves, both have to follow.
  openExit(room, "way-out", {Way::front, {"agroStart"_room, {133, 122}}, "txt_agr_dr0e"_txt});
  // Arrives at the hub's spot called shower, which is also where hubDoors puts its exit to this
  // room, so renaming that spot touches both functions.
  openExit(room, "to-hub", {Way::back, {"agroAhub"_room, "shower"}, "txt_agr_drH"_txt});
  glow(room, "porthole", {64, 64}, Tint::pink, 0.2);
  glow(room, "mist", {140, 70}, Tint::teal, 0.15);
}

// What differs between the two overgrown doors. The stage key belongs to the door and also tells
// whether the vines still hang there; spot and approach name the places for the vines and for the
// remark. hubDoors fills this by position, and spot and approach have the same type, so swapping
// them would compile and put both in the wrong place.
struct Overgrowth {
  Key stage;
  TextName table;
  const char* spot;
  Sprite sprite;
  Way wayBack;  ///< How the player faces after watching it go.
  const char* approach;
  NamedTrigger remark;
};

/// A door that the creeper holds shut until it has had the herbicide.
void overgrownDoor(RoomSetup& room, Where where, const Doorway& doorway, const Overgrowth& vines) {
  // The key that unlocks is the one vialScene records, the same for both doors. The shut door and
  // the tool read pages 1,0 and 1,1 of the door's own table, while trigText is fixed, so both
  // doors share that one line from obj_agr_vineSm1.
  obstacleExit(room, where, doorway,
               {.toUnlockMe = "agr_machine02"_key,
                .myDS = vines.stage,
                .lockLabel = LockLabel::usable,
                .pg1 = {vines.table, {1, 0}},
                .toolPage = {vines.table, {1, 1}},
                .toolLabel = LockLabel::usable,
                .animToUse = "doorVine"_room,
                .animWay = vines.wayBack,
                .trigText = {"obj_agr_vineSm1"_txt, {1, 2}}});
  // Once the stage has been touched, neither the vines nor the remark is placed. The exit is set
  // up above in either case; if this return came first, a cleared door would have no exit at all.
  if (room.touched(vines.stage)) return;
  room.place<objParAnim>(vines.spot, vines.sprite).keepTop = true;
  trigger(room, vines.approach, vines.remark);
}

void hubDoors(RoomSetup& room) {
  // Stays shut until agr_trDone1, which the goals give when the nine crops have been scanned.
  lockExit(room, "shower", {Way::front, {"agroDecon1"_room, {160, 78}}, "txt_agr_drD"_txt},
           {.triggerLock = "agr_trDone1"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_agr_drD_lck"_txt});
  openExit(room, "legumes", {Way::frontLeft, {"agroA5"_room, {304, 76}}, "txt_agr_dr5"_txt});
  openExit(room, "roots", {Way::back, {"agroA2"_room, {206, 226}}, "txt_agr_dr2"_txt});
  openExit(room, "greens", {Way::back, {"agroA3"_room, {124, 242}}, "txt_agr_dr3"_txt});
  openExit(room, "office", {Way::front, {"agroA7"_room, {364, 78}}, "txt_agr_dr7"_txt});
  // The flowers and the leeks both wait for agr_machine02, so one vial from the mixer serves both
  // doors.
  overgrownDoor(room, "flowers", {Way::back, {"agroA4"_room, {160, 184}}, "txt_agr_dr4"_txt},
                {"agr_vineSm1"_key, "obj_agr_vineSm1"_txt, "thin-vines", "sprVinesSmall"_spr, Way::backLeft,
                 "near-thin-vines", objTrigVineSm1});
  overgrownDoor(room, "leeks", {Way::front, {"agroA6"_room, {308, 98}}, "txt_agr_dr6"_txt},
                {"agr_vineLg2"_key, "obj_agr_vineLg2"_txt, "thick-vines", "sprVinesLarge"_spr, Way::frontLeft,
                 "near-thick-vines", objTrigVineLg2});
  // Read while the hub is set up, so the light follows agr_vineLg2 from the next entry on, not at
  // the moment the key changes.
  room.show("greens-light", room.touched("agr_vineLg2"_key));
}

void hub(RoomSetup& room) {
  underGlass(room, 0.6);
  // The mission's midPoints list this room, with a resume point in agroA7.
  room.add<objCTRLcheckpoint>();
  hubDoors(room);
  // These three are just names here. Their keys, texts and conditions stand in the triggers table
  // of mission(); objTrigAgro1WT, for one, is dropped once the remark by the radish has recorded
  // agr_tr4.
  trigger(room, "entrance", objTrigAgr1tr3);
  trigger(room, "by-the-radish", objTrigAgro1plants);
  trigger(room, "walking-on", objTrigAgro1WT);

  crop(room, "radish", Crop::radish);
  note(room, "seed-packet", "agr_florentNote01"_key, "sprSeedPacket"_spr);
  thing(room, "board", "agr_hubNotes01"_key, "sprStaffBoard"_spr);
  thing(room, "floor-vines", "agr_hubFloorVines01"_key, "sprFloorVines"_spr);
  // The first scan reads pages 0 and 1, a repeat reads page 2.
  scanItem(room, "tube",
           {.globSet = "agr_tube"_key,
            .sprite = "sprFeedTube"_spr,
            .first = pages({0, 1}),
            .again = pages({2}),
            .animated = true});

  for (const char* lamp : {"radish-lamp", "bench-lamp", "board-lamp"}) growLamp(room, lamp);
  for (const char* spores : {"spores-west", "spores-east"}) room.place<objSpores1>(spores);
}

void roots(RoomSetup& room) {
  underGlass(room, 0.15);
  backToHub(room, Way::front, {329, 170});
  // The gap has two sides that must agree: this one arrives at {414, 140} in agroA1, and the one
  // in crushedChamber arrives at {104, 208} here. Both go through doorRubble.
  openExit(room, "gap", {Way::left, {"agroA1"_room, {414, 140}}, "txt_agr_dr1"_txt, "doorRubble"_room});
  trigger(room, "doormat", {.globSet = "agr_tr6"_key});
  crop(room, "potato", Crop::potato);
  note(room, "note", "agr_florentNote02"_key, "sprPlantLabelNote"_spr);
  note(room, "rubble", "agr_rubble01"_key, "sprPropRubble"_spr);
  growLamp(room, "lamp");
  glow(room, "windows", {180, 90}, Tint::amber, 0.12);
  glow(room, "alarm", {.size = {48, 48}, .a1 = 0.5, .colourTint = Tint::pink, .flicker = true});
  room.place<objDust1>("dust");
}

void crushedChamber(RoomSetup& room) {
  // The second rain loop comes on top of the rain on the glass, at 0.4 against 0.2.
  underGlass(room, 0.2).loop({.useSound = "sndAmbRain1"_snd, .vol = 0.4, .thisRoomSFX = true});
  openExit(room, "gap", {Way::right, {"agroA2"_room, {104, 208}}, "txt_agr_dr1"_txt, "doorRubble"_room});
  crop(room, "sweet-potato", Crop::sweetPotato);
  thing(room, "zedu", "agr_zeduBody"_key, "sprZeduBody"_spr, Find::bodyItem);
  glow(room, "lamp", {64, 64}, Tint::amber, 0.35);
  glow(room, "rubble-glow", {40, 48}, Tint::pink, 0.3);
  room.place<objDust1>("dust");
}

void trayHall(RoomSetup& room) {
  underGlass(room, 0.35).loop({.useSound = "sndFloLightContinuousFlux"_snd, .vol = 0.3, .thisRoomSFX = true});
  backToHub(room, Way::front, {886, 170});
  trigger(room, "aisle", objTrigAgro1plants1);
  crop(room, "kale", Crop::kale);
  crop(room, "spinach", Crop::spinach);
  note(room, "note", "agr_florentNote03"_key, "sprNapkinNote"_spr);
  for (const char* lamp : {"kale-lamp", "spinach-lamp"}) growLamp(room, lamp);
  room.place<objDust1>("dust");
}

void legumes(RoomSetup& room) {
  underGlass(room, 0.8);
  backToHub(room, Way::backRight, {136, 170});
  trigger(room, "stair-foot", objTrigAgro1plants2);
  crop(room, "soy", Crop::soy);
  crop(room, "chickpea", Crop::chickpea);
  for (const char* lamp : {"lamp", "chickpea-lamp"}) growLamp(room, lamp);
  for (const char* dust : {"dust", "more-dust"}) room.place<objDust1>(dust);
}

void flowers(RoomSetup& room) {
  underGlass(room, 0.7);
  backToHub(room, Way::front, {1038, 140});
  trigger(room, "near-the-stool", objTrigAgro1plants3);
  crop(room, "sunflower", Crop::sunflower);
  thing(room, "marigolds", "agr_flowers01"_key, "sprMarigolds"_spr);
  thing(room, "roses", "agr_flowers02"_key, "sprRoses"_spr);
  glow(room, "sign", {64, 48}, sickGreen, 0.35);
  room.place<objSpores1>("spores");
}

void leeks(RoomSetup& room) {
  underGlass(room, 0.3);
  backToHub(room, Way::back, {224, 184});
  crop(room, "leeks", Crop::leek);
  thing(room, "florent", "agr_florentBody"_key, "sprFlorentBody"_spr, Find::bodyItem);
  note(room, "card", "agr_florentNote04"_key, "sprRecipeCard"_spr);
  glow(room, "lamp", {48, 48}, Tint::amber, 0.35);
  glow(room, "lamplight", {256, 160}, Tint::amber, 0.1);
  room.place<objDust1>("dust");
}

/// Locked, then filling the vial, then empty. Tally looks at it afresh after thinking it over in the hub.
void mixer(RoomSetup& room) {
  // The hub's walking-on remark records agr_trWT. Before it, the machine records agr_machine1;
  // after it, agr_machine2, a key that the first scan has not set, so the machine can be a new
  // find. The remark in turn picks its text by agr_machine1, so the scan and the remark depend on
  // each other in both directions.
  const bool secondLook = room.done("agr_trWT"_key);
  auto& machine = scanItem(room, "machine",
                           {.globSet = secondLook ? "agr_machine2"_key : "agr_machine1"_key,
                            .sprite = "sprAgro1machine"_spr,
                            .again =
                                [=](Talk& talk) {
                                  // secondLook is captured by value, because it is a local of
                                  // mixer() and the talk may run after mixer() has returned.
                                  talk.pages({0, 1}, secondLook ? 2 : 1);
                                },
                            .emotes = {{excellent, hmmm, hmmm}},
                            .animated = true});
  room.place<objAgr1machTray>("tray", machine);
  // The last state: once the vial has been taken there is no console exit and no glow, so the
  // scenes cannot be started again from here. The machine and the tray are placed above this line
  // because they stay in view.
  if (room.done("agr_machine02"_key)) return;

  glow(room, "flasks", {96, 48}, sickGreen, 0.25);
  // Two states remain. Without agr_machine01 the console asks for agMachPass and leads to
  // consoleScene, which carries that key; with it, the console leads straight to vialScene, which
  // records agr_machine02. Each scene comes back to this room, and the fresh setup takes the next
  // branch.
  if (room.done("agr_machine01"_key)) {
    openExit(room, "console",
             {Way::back, "cutAgroMachine02"_room, "txt_agr_drTray"_txt, "doorMachine02"_room, true});
    glow(room, "machine-light",
         {.size = {16, 16}, .a1 = 0.9, .colourTint = Tint::teal, .pulseTo = Vec{32, 32}});
  } else {
    passwordExit(room, "console",
                 {Way::back, "cutAgroMachine01"_room, "obj_agr_machine01"_txt, "doorTerminal"_room, true},
                 {.globSet = "agr_drMachine"_key,
                  .pwLock = room.game.passcodes.agMachPass,
                  .pg1 = "txt_agr_drMach_lck"_txt});
    // Steady pink marks the locked console; the branch above uses a pulsing teal once the vial is
    // ready.
    glow(room, "machine-light", {32, 32}, Tint::pink, 0.9);
  }
}

void commonRoom(RoomSetup& room) {
  underGlass(room, 0.25)
      .loop({.useSound = "sndGenericTerminalAmbientLoop2"_snd, .vol = 0.25, .thisRoomSFX = true});
  backToHub(room, Way::back, {987, 196});
  trigger(room, "resume", objTrigLoadRemind);
  mixer(room);
  thing(room, "notes", "agr_resNotes01"_key, "sprResearchNotes"_spr, Find::questItem2);
  thing(room, "photo", "agr_dogPhoto"_key, "sprDogPhoto"_spr);
  thing(room, "bookshelf", "agr_breakBookshelf"_key, "sprBreakBookshelf"_spr);
  thing(room, "cot", "agr_breakBed"_key, "sprBreakBed"_spr);
  thing(room, "datapad", "agr_breakDatapad01"_key, "sprBreakDatapad"_spr);
  glow(room, "desk-lamp", {64, 48}, Tint::amber, 0.3);
  room.place<objDust1>("dust");
}

// The room is named outright, but the point comes from returnPoint, so the player is put back
// where they left the common room.
void consoleScene(RoomSetup& room) {
  room.add<objAIStory>(Story{.globSet = "agr_machine01"_key,
                             .table = "obj_agr_machine01"_txt,
                             .whichRoom = "agroA7"_room,
                             .whereTo = room.state.returnPoint.point,
                             .nextIsPlayable = true});
}

// The sound starts at tick 0 and the fade at tick 30, while the picture holds at vialRaised. The
// key recorded at the end is what the mixer, its tray, both overgrown doors, the first goal and
// the midpoint wait for; without it the vines would stay shut.
void vialScene(RoomSetup& room) {
  constexpr int vialRaised = 10;
  scene(room)
      .shows("sprCutVial"_spr, {.holdAt = vialRaised})
      .sound(0_ticks, "sndAgroMachineVialEject"_snd)
      .fadeAt(30_ticks, room.state.returnPoint)
      .backToPlay(Way::backLeft)
      .records("agr_machine02"_key);
}

}  // namespace

namespace {

// The tables that no key is named after.
constexpr TextName machineFound = "obj_agr_trWTa"_txt;
constexpr TextName machineNotFound = "obj_agr_trWTb"_txt;
// Serves the remarks of both large-vine triggers, while the door behind the thick vines reads
// obj_agr_vineLg2.
constexpr TextName largeVine = "obj_agr_vineLg1"_txt;
constexpr TextName smallVine = "obj_agr_vineSm1"_txt;

// The habitat dome has a mission() and a landingGround() too; the unnamed namespaces keep the two
// sets from clashing when the program is linked.
MissionDef mission() {
  return {
      .mission = {Site::domes, 0},
      .start = {"agroStart"_room, landingPad},
      .missionCP2 = "agroA7"_room,
      .missionAudio = SoundGroup::agroponics,
      .doneKey = "agr_trDone1"_key,
      .date = "dateRizodu01_00"_room,
      .wayOut = Destination{"agroStart"_room, {133, 122}},
      .parts = 6,
      .reminder = "load_trAgro1"_key,
      .occasion = {4},
      .goals =
          [](GoalCheck& check) {
            // agr_machine02 is recorded in the vial scene, so the check on the room holds the talk
            // back until the player stands in the common room again.
            if (check.in("agroA7"_room) && check.done("agr_machine02"_key))
              check.give(objTrigAgr1tr7, "agr_tr7"_key);
            // The same nine keys as in the crops table of crop.cpp. With eight of them done
            // nothing is given, and a crop added there has to be listed here as well, or the
            // mission ends without it.
            if (check.done({"agr_plant01b"_key, "agr_plant02b"_key, "agr_plant03b"_key, "agr_plant04b"_key,
                            "agr_plant05b"_key, "agr_plant06b"_key, "agr_plant07b"_key, "agr_plant08b"_key,
                            "agr_plant09b"_key}))
              check.give(objTrigDoneAgro1, "agr_trDone1"_key);
          },
      .triggers =
          {
              {objTrigAgr1tr3, [](Game&) { return one({.globSet = "agr_tr3"_key}); }},
              {objTrigAgro1plants, [](Game&) { return one({.globSet = "agr_tr4"_key}); }},
              {objTrigAgro1plants1, [](Game&) { return one({.globSet = "agr_trPlants1"_key}); }},
              {objTrigAgro1plants2, [](Game&) { return one({.globSet = "agr_trPlants2"_key}); }},
              {objTrigAgro1plants3, [](Game&) { return one({.globSet = "agr_trPlants3"_key}); }},
              {objTrigAgro1WT,
               [](Game& game) {
                 // The table is chosen inside the lambda, so it reflects progress when the trigger
                 // is asked for, not when the mission is registered. Had the machine been scanned
                 // at first look, agr_machine1 is done and machineFound is read; otherwise
                 // machineNotFound.
                 return one({.globSet = "agr_trWT"_key,
                             .table = game.progress.done("agr_machine1"_key) ? machineFound : machineNotFound,
                             .stopPlayer = false,
                             .killIf = "agr_tr4"_key});
               }},
              {objTrigAgr1tr5,
               [](Game&) {
                 return one({.globSet = "agr_tr5"_key, .killIf = "agr_machine3_1"_key, .fxShake = true});
               }},
              {objTrigAgr1tr7, [](Game&) { return one({.globSet = "agr_tr7"_key}); }},
              {objTrigVineLg1,
               [](Game&) {
                 return one({.globSet = "agr_trVineLg1"_key, .table = largeVine, .first = page(2, 0)});
               }},
              {objTrigVineLg2,
               [](Game&) {
                 return one({.globSet = "agr_trVineLg2"_key, .table = largeVine, .first = page(2, 0)});
               }},
              {objTrigVineSm1,
               [](Game&) {
                 // Page 2,0 keeps clear of pages 1,0, 1,1 and 1,2, which overgrownDoor takes from
                 // this same table.
                 return one({.globSet = "agr_trVineSm1"_key, .table = smallVine, .first = page(2, 0)});
               }},
              {objTrigDoneAgro1, [](Game&) { return missionDone("agr_trDone1"_key); }},
          },
      .midPoints = {{.rooms = {"agroAhub"_room},
                     .resume = {"agroA7"_room, {294, 112}},
                     .reached =
                         [](const Game& game) {
                           // Both keys are needed. With agr_machine02 alone this is false, since
                           // the agr_tr7 talk in the common room is still to come.
                           return game.progress.allDone({"agr_machine02"_key, "agr_tr7"_key});
                         }}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the agroponics dome's rooms.
void describeAgroponicsRooms(Rooms& rooms) {
  // The landing ground gets visible rain and clouds; the rooms inside get their rain as sound,
  // through underGlass.
  rooms.describe("agroStart"_room, {.weather = Weather::rain, .clouds = true});
}

}  // namespace

// addMission has to come first, because it returns the Rooms that the functions are added to. The
// keys must match those used by the exits: the hub's greens door leads to agroA3, for instance,
// which trayHall fills.
void addAgroponicsRooms(Content& content) {
  Rooms& rooms = addMission(content, mission());
  rooms.add("agroStart"_room, landingGround);
  rooms.add("agroDecon1"_room, shower);
  rooms.add("agroAhub"_room, hub);
  rooms.add("agroA1"_room, crushedChamber);
  rooms.add("agroA2"_room, roots);
  rooms.add("agroA3"_room, trayHall);
  rooms.add("agroA4"_room, flowers);
  rooms.add("agroA5"_room, legumes);
  rooms.add("agroA6"_room, leeks);
  rooms.add("agroA7"_room, commonRoom);
  rooms.add("cutAgroMachine01"_room, consoleScene);
  rooms.add("cutAgroMachine02"_room, vialScene);
  describeAgroponicsRooms(content.rooms);
}

}  // namespace vq
