/*
 * Builds the relay: a landing ground, five floors joined by stairs, and an office beside the top
 * floor. addRelayRooms registers the mission and one builder for each room; the five floor
 * builders start with storey, which lays the stairs, plate, theme and rain from one table, and
 * then place their own things. The parts lie on the lower four floors, and the mission's goal
 * check counts them and gives the closing trigger. Exits name spots in the far room, so renaming a
 * spot means changing the exits that lead to it as well.
 */
#include "game/world/comms/relay/relay.h"
#include "game/dialogue/named_talks.h"
#include "game/story/goals.h"

#include "game/core/depths.h"
#include "game/player/switch.h"
#include "game/presentation/props.h"
#include "game/presentation/weather.h"
#include "game/save/checkpoint.h"
#include "game/world/comms/manuscript.h"
#include "game/world/furnishing.h"
#include "game/world/landing.h"

namespace vq {
namespace {

using enum AiEmote;

constexpr Colour beaconRed{242, 70, 70};

// One row for each floor, in climbing order. storey finds a floor's neighbours by position in the
// table, so the order of the rows is also the order of the stairs.
struct Storey {
  Room room;
  TextName label;  ///< Of the doors that lead to it.
  Sprite plate;
  Sound rain;
  double rainVolume;
};

/// From the ground up. The rain grows louder towards the roof.
constexpr Storey storeys[] = {
    {"commsA1F"_room, "txt_com_drA1"_txt, "sprComms1Plate01"_spr, "sndRainRoof01"_snd, 0.3},
    {"commsA2F"_room, "txt_com_drA2"_txt, "sprComms1Plate02"_spr, "sndRainOnGlass"_snd, 0.5},
    {"commsA3F"_room, "txt_com_drA3"_txt, "sprComms1Plate02"_spr, "sndRainRoof01"_snd, 0.4},
    {"commsA4F"_room, "txt_com_drA4"_txt, "sprComms1Plate03"_spr, "sndAmbRain1"_snd, 0.6},
    {"commsA5F"_room, "txt_com_drA5"_txt, "sprComms1Plate03"_spr, "sndRainOnGlass"_snd, 0.9},
};

/// The inspection plate over the aerial feeder, which runs up through every floor.
class objComms1Plate : public objParAnim {
 public:
  objComms1Plate(Game& owner, Sprite picture) : objParAnim(owner, picture) {
    // Set after the base constructor has run, so these values have the last word; the plate shares
    // the depth of the ground splashes.
    noDepth = true;
    depth = depths::groundSplash;
  }
};

/// What all five floors have. They are numbered from 1.
objSoundBGM& storey(RoomSetup& room, std::size_t number) {
  // Floor 3 is row 2, with its neighbours in rows 1 and 3. A number outside 1 to 5 would index
  // outside the table.
  const Storey& here = storeys[number - 1];
  if (number > 1) {
    const Storey& below = storeys[number - 2];
    // The label comes from the floor being entered, not from this one. Going down ends at the
    // lower room's foot of the stairs up, while going up ends at a separate spot, stair-head, so
    // each floor above the first needs both stair-head and stairs-down.
    openExit(room, "stairs-down", {Way::front, {below.room, "stairs-up"}, below.label});
  }
  // False for floor 5, which keeps the row above from being read past the end and leaves the top
  // floor without stairs up.
  if (number < std::size(storeys)) {
    const Storey& above = storeys[number];
    openExit(room, "stairs-up", {Way::back, {above.room, "stair-head"}, above.label});
  }
  room.place<objComms1Plate>("plate", here.plate);
  objSoundBGM& sound = room.add<objSoundBGM>().theme("sndBGMcomms1"_snd);
  // The sound object is handed back so that a floor can lay a further loop over its rain, as
  // receiverRoom does.
  return sound.loop({.useSound = here.rain, .vol = here.rainVolume, .thisRoomSFX = true});
}

void beacon(RoomSetup& room, Where where) {
  glow(room, where, {.size = {12, 12}, .a1 = 0.5, .colourTint = beaconRed, .pulseTo = Vec{28, 28}});
}

/// Something that Radove left behind, which can be looked at again once it has been scanned.
void belonging(RoomSetup& room, Where where, ScanSettings settings) {
  // Both flags are forced on, whatever the caller passed. A thing that should not have them goes
  // to scanItem directly, as the notebook does.
  settings.lookAgain = settings.animated = true;
  scanItem(room, where, std::move(settings));
}

// Each lamp is given the other one's key, so the order of finding them is free: the first opens
// with page 0 and the second with page 3, and both go on with pages 1 and 2. The key is captured
// by value because the script outlives this call.
Script lampTalk(Key otherLamp) {
  return [otherLamp](Talk& talk) { talk.pages({talk.touched(otherLamp) ? 3 : 0, 1, 2}); };
}

// Ends on page 3 if another pile has been touched, otherwise on page 2. The pile on the top floor
// counts here too, although its own talk does not come from this function.
Script booksTalk(Key otherPile) {
  return [otherPile](Talk& talk) {
    talk.pages({0, 1, talk.touched(otherPile) || talk.touched("com_books3"_key) ? 3 : 2});
  };
}

void landingGround(RoomSetup& room) {
  landing(room, {.intro = {.globSet = "com_tr1"_key},
                 .wayIn = Doorway{Way::back, {"commsA1F"_room, {152, 144}}, "txt_com_dr0"_txt},
                 .closing = TriggerSettings{.globSet = "com_tr3"_key}});
  // The five floors start this theme through storey, so it has to be stopped when the player comes
  // back outside.
  room.add<objSoundStop>().stop("sndBGMcomms1"_snd);
  for (const char* puddle : {"splash-1", "splash-2", "splash-3"}) room.place<objRainSplash2>(puddle);
  glow(room, "porch-lamp", {40, 28}, Tint::amber, 0.35);
  beacon(room, "beacon");
}

void rackHall(RoomSetup& room) {
  storey(room, 1);
  openExit(room, "way-out", {Way::front, {"commsStart"_room, "way-in"}, "txt_com_dr0e"_txt});
  // The talk for this trigger is defined in the mission's trigger list below; here it only gets
  // its place.
  trigger(room, "doormat", objTrigComTr5);
  glinting(room, "server", part("com_server"_key, "sprServer"_spr, "sprServerTaken"_spr));
  belonging(room, "books",
            {.globSet = "com_books1"_key, .sprite = "sprBooks1"_spr, .first = booksTalk("com_books2"_key)});
  belonging(room, "wrappers", {.globSet = "com_wrappers1"_key, .sprite = "sprWrappers1"_spr});
  glow(room, "door-lamp", {36, 24}, Tint::amber, 0.35);
  beacon(room, "beacon");
  room.place<objDust1>("dust");
}

void terminalRoom(RoomSetup& room) {
  storey(room, 2);
  glinting(room, "laptop", part("com_laptop"_key, "sprLaptop"_spr, "sprLaptopTaken"_spr));
  belonging(room, "lamp",
            {.globSet = "com_lamp1"_key, .sprite = "sprLamp1"_spr, .first = lampTalk("com_lamp2"_key)});
  manuscript(room, "pages", "com_pages1"_key, "sprPages1"_spr);
  glow(room, "door-lamp", {32, 24}, Tint::amber, 0.35);
  room.place<objDust1>("dust");
}

void receiverRoom(RoomSetup& room) {
  // Adds the hum of the terminals at 0.25 over the rain, which storey has already set at 0.4.
  storey(room, 3).loop({.useSound = "sndGenericTerminalAmbientLoop2"_snd, .vol = 0.25, .thisRoomSFX = true});
  // This room is also the mission's missionCP2 and its mid point, so moving the checkpoint to
  // another floor means changing those entries too.
  room.add<objCTRLcheckpoint>();
  trigger(room, "resume", objTrigLoadRemind);
  // The destination is the bridge spot in this same room, so no further room lies behind this
  // door.
  lockExit(room, "bridge", {Way::right, {"commsA3F"_room, "bridge"}, "txt_com_dr2"_txt},
           {.toUnlockMe = "sys_permLock"_key, .pg1 = "txt_com_dr_lck1"_txt});
  glinting(room, "panel", part("com_panel"_key, "sprTunerPanel"_spr, "sprTunerPanelTaken"_spr));
  belonging(room, "bedroll", {.globSet = "com_bedroll1"_key, .sprite = "sprBedroll2"_spr});
  belonging(room, "books",
            {.globSet = "com_books2"_key, .sprite = "sprBooks2"_spr, .first = booksTalk("com_books1"_key)});
  scanItem(room, "notebook", {.globSet = "com_book1"_key, .sprite = "sprNotebook1"_spr});
  manuscript(room, "pages", "com_pages2"_key, "sprPages2"_spr);
  glow(room, "dial", {.size = {112, 64}, .a1 = 0.2, .colourTint = Tint::amber, .pulseTo = Vec{124, 72}});
  glow(room, "door-lamp", {32, 24}, Tint::amber, 0.3);
  beacon(room, "beacon");
  room.place<objDust1>("dust");
}

void conduitFloor(RoomSetup& room) {
  storey(room, 4);
  glinting(room, "conduit", part("com_conduit"_key, "sprConduit"_spr, "sprConduitTaken"_spr));
  glinting(room, "shelf", part("com_techshelf"_key, "sprTechshelf"_spr, "sprTechshelfTaken"_spr));
  belonging(
      room, "tarp",
      {.globSet = "com_tarp1"_key, .sprite = "sprTarp1"_spr, .emotes = {{hmmm, excellent, dontUnderstand}}});
  belonging(room, "lamp",
            {.globSet = "com_lamp2"_key, .sprite = "sprLamp2"_spr, .first = lampTalk("com_lamp1"_key)});
  room.place<objRainSplash2>("splash");
  glow(room, "door-lamp", {32, 24}, Tint::amber, 0.35);
  glow(room, "valve-glow", {110, 40}, Tint::amber, 0.2);
}

void lantern(RoomSetup& room) {
  storey(room, 5);
  // The way on from the top floor is this side door, since storey gives floor 5 only stairs down.
  openExit(room, "office", {Way::backRight, {"commsA5right"_room, "way-out"}, "txt_com_drA5r"_txt});
  belonging(room, "books",
            {.globSet = "com_books3"_key, .sprite = "sprBooks3"_spr, .emotes = {{happy, hmmm, curious}}});
  manuscript(room, "pages", "com_pages3"_key, "sprPages3"_spr);
  glow(room, "door-lamp", {28, 20}, Tint::amber, 0.3);
  beacon(room, "beacon");
  room.place<objDust1>("dust");
}

// Not a row of the storey table, so it does without storey and sets up its own way out and rain,
// with no plate and no theme. The exit's label repeats the fifth floor's label from the table and
// must be kept the same.
void systemsOffice(RoomSetup& room) {
  openExit(room, "way-out", {Way::frontLeft, {"commsA5F"_room, {224, 122}}, "txt_com_drA5"_txt});
  switchAt(room, "panel",
           {.globSet = "com_secPanel1"_key,
            .sprOrig = "sprSecPanel1"_spr,
            .sprOK = "sprSecPanel1un"_spr,
            .useSound = "sndDoorLock_open"_snd});
  glow(room, "door-lamp", {48, 48}, Tint::white, 0.3);
  glow(room, "bulb", {.size = {64, 64}, .colourTint = Tint::white});
  room.place<objDust1>("dust");

  objSoundBGM& sound = room.add<objSoundBGM>().loop({.useSound = "sndRainRoof01"_snd, .thisRoomSFX = true});
  // Tested as the room is built, so a player who returns after using the panel does not get the
  // hum. The same key goes into checkIf for a panel used while the room is already running.
  if (!room.touched("com_secPanel1"_key))
    sound.loop({.useSound = "sndGenericTerminalAmbientLoop2"_snd,
                .vol = 0.4,
                .thisRoomSFX = true,
                .checkIf = "com_secPanel1"_key});
}

}  // namespace

namespace {

// The count of 5 must match the parts placed by the builders: server, laptop, panel, conduit and
// shelf. The key com_trDone appears as doneKey, in the goal check and in the closing trigger, and
// the three have to agree.
MissionDef mission() {
  return {
      .mission = {Site::comms, 0},
      .start = {"commsStart"_room, {218, 264}},
      .missionCP2 = "commsA3F"_room,
      .missionAudio = SoundGroup::relay,
      .doneKey = "com_trDone"_key,
      .date = "dateWin01_00"_room,
      .wayOut = Destination{"commsStart"_room, {126, 138}},
      .parts = 5,
      .reminder = "load_trComms1"_key,
      .occasion = {1},
      .goals =
          [](GoalCheck& check) {
            // countParts stands first so that it runs even while something is being read; only the
            // giving of the trigger waits until the reading is over.
            if (check.countParts("txt_misParts02"_txt, "txt_misParts02s"_txt) && !check.reading())
              check.give(objTrigDoneCom, "com_trDone"_key);
          },
      .triggers =
          {
              {objTrigComTr5,
               [](Game&) {
                 return one(
                     {.globSet = "com_tr5"_key, .first = explainControls, .emotes = {{goodLuck, excellent}}});
               }},
              {objTrigDoneCom,
               [](Game&) {
                 return one({.globSet = "com_trDone"_key,
                             .table = "txt_com_foundall"_txt,
                             .first = page(0, 0),
                             .doneTrig = true});
               }},
          },
      .midPoints = {{.rooms = {"commsA3F"_room},
                     .resume = {"commsA3F"_room, {256, 133}},
                     .reached =
                         [](const Game& game) {
                           // An exact match: at 2 items it holds, at 3 it no longer does. The two
                           // floors below this room hold one part each.
                           return game.state.missionItems[{Site::comms, 0}] == 2;
                         }}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the relay's rooms.
void describeRelayRooms(Rooms& rooms) {
  rooms.describe("commsStart"_room, {.weather = Weather::rain, .clouds = true});
  rooms.describe("commsA1F"_room, {.aiMetHere = true});
}

}  // namespace

// Every room that an exit above leads to is registered here under the same name; a new floor needs
// a row in storeys, a builder and a line here.
void addRelayRooms(Content& content) {
  Rooms& rooms = addMission(content, mission());
  rooms.add("commsStart"_room, landingGround);
  rooms.add("commsA1F"_room, rackHall);
  rooms.add("commsA2F"_room, terminalRoom);
  rooms.add("commsA3F"_room, receiverRoom);
  rooms.add("commsA4F"_room, conduitFloor);
  rooms.add("commsA5F"_room, lantern);
  rooms.add("commsA5right"_room, systemsOffice);
  describeRelayRooms(content.rooms);
}

}  // namespace vq
