/*
 * Sets up the first mission in Colony B: its yard, corridors, wastes and stores, its goals, and
 * the way its rooms are lit. Progress keys carry everything between rooms: a connector or panel
 * sets one, and locks, lamps, layers and ambiences read it when a room is built. The first
 * connector opens the way to the central corridor, and the second, reached through the east
 * corridor, opens the primary store and the south corridor. The mission's goals watch the same
 * keys to start the cabinet scene and to end the mission once its parts are counted.
 */
#include "game/world/colony_b/servers/server_wing.h"
#include "game/dialogue/named_talks.h"
#include "game/story/goals.h"

#include "game/dialogue/item.h"
#include "game/presentation/markers.h"
#include "game/presentation/props.h"
#include "game/presentation/weather.h"
#include "game/save/checkpoint.h"
#include "game/world/colony_b/fittings.h"
#include "game/world/colony_b/servers/power.h"
#include "game/world/colony_b/servers/server_rooms.h"
#include "game/world/landing.h"

namespace vq {
namespace {

using namespace colonyB;

// Used by the two rooms that let the rain be heard, the central corridor and the primary store.
constexpr SoundSlot rainOnRoof{.useSound = "sndRainRoof01"_snd, .thisRoomSFX = true};

// Every hatch between rooms of this file shares one label and one door animation, so a caller
// gives only the direction and the place of arrival.
Doorway hatch(Way way, Arrival to) { return {way, to, "txt_clb_drH1"_txt, "doorHatch1"_room}; }
// The lock opens on a connector's progress key, and shows the same page whichever connector is
// missing.
Lock needsPower(Key connector) { return {.toUnlockMe = connector, .pg1 = "txt_clb_lck1"_txt}; }

// The two circuits share the ambience with power on but differ without it: the west falls to
// amb1powerOff, the east to amb2powerOff.
Sound westAmbience(bool powered) { return powered ? "sndColB1amb2powerOn"_snd : "sndColB1amb1powerOff"_snd; }
Sound eastAmbience(bool powered) { return powered ? "sndColB1amb2powerOn"_snd : "sndColB1amb2powerOff"_snd; }

/// Whichever of Vovera's two drawings is found first tells the first story.
objScanItem& drawing(RoomSetup& room, Key key, Key other, Sprite sprite) {
  // The other key is captured by value, because the script runs long after this function has
  // returned. It is looked up when the drawing is read, so the order of finding counts and not the
  // place: if clb_schem02 is found first it tells obj_clb_schem01, and clb_schem01 then tells
  // obj_clb_schem02.
  const Script story = [other](Talk& talk) {
    talk.from(talk.done(other) ? "obj_clb_schem02"_txt : "obj_clb_schem01"_txt).all();
  };
  // Both drawings add to the same count, qtySchematics.
  return find(room, "drawing",
              {.globSet = key, .sprite = sprite, .first = story, .trackCount = "qtySchematics"_key});
}

void backYard(RoomSetup& room) {
  landing(room, {.intro = {.globSet = "clb_tr1"_key},
                 .wayIn = Doorway{Way::right, {"colB1entrance"_room, {76, 160}}, "txt_clb_dr0"_txt},
                 .closing = TriggerSettings{.globSet = "clb_trOut1"_key}});
  // Outdoors none of the wing's sounds may go on, so the theme and all three ambiences are stopped
  // by name. A new ambience in wingSound's list belongs here as well.
  objSoundStop& indoors = room.add<objSoundStop>().stop("sndBGMcolB1"_snd);
  indoors.stop("sndColB1amb1powerOff"_snd).stop("sndColB1amb2powerOff"_snd).stop("sndColB1amb2powerOn"_snd);
  mainsLamp(room, "door-lamp", Lamp::emergency, {48, 28}, 0.5);
  mainsLamp(room, "window", Lamp::emergency, {32, 24});
  for (const char* puddle : {"splash-1", "splash-2", "splash-3"}) room.place<objRainSplash2>(puddle);
}

void entrance(RoomSetup& room) {
  // The room must have the spots marker-1 to marker-11 for these.
  constexpr int floorLamps = 11;
  constexpr int indoorShadow = 2;
  const bool powered = onCircuit(room, "clb_looseCon01"_key, floorLamps);
  // The way out opens on the mission's own done key, so the player cannot go back to the yard
  // before the goals have been met.
  lockExit(room, "way-out", {Way::front, {"colBstart"_room, {148, 176}}, "txt_clb_dr0e"_txt},
           {.triggerLock = "clb_trDone1"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_clb_dr0e_lck"_txt});
  openExit(room, "hatch", hatch(Way::front, {"colB1WP1"_room, {143, 192}}));
  // The two doors hang on different circuits. The central door opens with connector 1, which lies
  // to the west; the south door needs connector 2, which can be reached only after going through
  // the central one.
  lockExit(room, "central-door", {Way::right, {"colB1SC1"_room, {64, 160}}, "txt_clb_dr3"_txt},
           needsPower("clb_looseCon01"_key));
  lockExit(room, "south-door", {Way::front, {"colB1SC2"_room, {178, 104}}, "txt_clb_dr2"_txt},
           needsPower("clb_looseCon02"_key));
  // The gate's layer shows for as long as the south door is locked, since both read the same key.
  room.show("south-gate", !room.done("clb_looseCon02"_key));
  trigger(room, "doormat", {.globSet = "clb_tr2"_key});
  trigger(room, "hall", objTrigLoadRemind);
  room.add<objCTRLcheckpoint>();

  batteryLamp(room, "exit-lamp", Lamp::emergency);
  batteryLamp(room, "way-out-lamp", Lamp::emergency, {64, 32}, 0.3);
  batteryLamp(room, "window", Lamp::dusk, {150, 70}, 0.3);
  doorLamp(room, "central-lamp", powered);
  // Reads the second circuit directly, because powered stands for the first one here.
  doorLamp(room, "south-lamp", room.done("clb_looseCon02"_key));
  // The lamp is placed first, as the inner call, and is then handed to the glow that belongs to
  // it.
  room.place<objLightBroken>("broken-glow", room.place<objBrokenLight01>("broken-lamp"));
  room.add<objGUIshadow>(indoorShadow);
  wingSound(room, westAmbience(powered));
}

void westWaste(RoomSetup& room) {
  const bool powered = onCircuit(room, "clb_looseCon01"_key, 2);
  openExit(room, "entrance-hatch", hatch(Way::front, {"colB1entrance"_room, {416, 104}}));
  // Has to stay without a lock: connector 1 is behind this door, and a lock that needed it could
  // never be opened.
  openExit(room, "beta-door", {Way::right, {"colB1serv1"_room, {96, 156}}, "txt_clb_drS1"_txt});
  // The workshop beyond is the one exit of this room that waits for power.
  lockExit(room, "gamma-hatch", hatch(Way::front, {"colB1serv2"_room, {96, 164}}),
           needsPower("clb_looseCon01"_key));
  trigger(room, "by-beta-door", {.globSet = "clb_tr3"_key, .killIf = "clb_looseCon01"_key});

  ScanSettings leon = body("clb_leonBody"_key, "sprColBleonBody"_spr);
  leon.disableIf = "clb_looseCon01"_key;
  find(room, "leon", leon);
  find(room, "heap",
       {.globSet = "clb_garbagePile01"_key,
        .sprite = "sprColBgarbagePile01"_spr,
        .disableIf = "clb_looseCon01"_key});

  batteryLamp(room, "exit-lamp", Lamp::emergency);
  doorLamp(room, "gamma-lamp", powered);
  doorLamp(room, "hatch-lamp", true);
  mainsLamp(room, "strip", Lamp::strip);
  wingSound(room, westAmbience(powered));
}

// Lies behind the door that connector 1 unlocks, so it takes the ambience with power on and lights
// its door lamps without asking. The cable is separate from the circuit and is governed by the key
// of its own panel.
void centralCorridor(RoomSetup& room) {
  openExit(room, "entrance-door", {Way::left, {"colB1entrance"_room, {527, 158}}, "txt_clb_dr1"_txt});
  openExit(room, "store-door", {Way::back, {"colB1stor2"_room, {160, 180}}, "txt_clb_drSt2"_txt});
  openExit(room, "east-door", {Way::right, {"colB1SCR"_room, {76, 160}}, "txt_clb_dr4"_txt});
  liveCable(room, "clb_elecPanel01"_key);
  find(room, "sasha", body("clb_sashaBody"_key, "sprColBsashaBody"_spr));

  for (const char* door : {"entrance-lamp", "store-lamp", "east-lamp"}) doorLamp(room, door, true);
  mainsLamp(room, "strip", Lamp::strip, {64, 96}, 0.15);
  mainsLamp(room, "window", Lamp::dusk, {72, 48}, 0.25);
  mainsLamp(room, "breach", Lamp::dusk, {80, 96}, 0.15);
  for (const char* puddle : {"splash-1", "splash-2"}) room.place<objRainSplash2>(puddle);
  // The wing's theme and hum come first, then the wind and the rain are laid over them on the
  // object that wingSound returns.
  wingSound(room, "sndColB1amb2powerOn"_snd)
      .loop({.useSound = "sndColB1gustingWind"_snd, .vol = 0.85, .thisRoomSFX = true})
      .loop(rainOnRoof);
}

// Plays the whole talk, then swaps the reply to the square answer for the text at {3, 2} of the
// same table if Leon's body has not been found yet.
void askForDeposit(Talk& talk) {
  talk.all();
  if (!talk.done("clb_leonBody"_key))
    talk.answer(Choice::square).reply.text = talk.game.texts.at(talk.table(), {3, 2});
}

void secondaryStore(RoomSetup& room) {
  openExit(room, "door", {Way::front, {"colB1SC1"_room, "store-door"}, "txt_clb_dr3"_txt});
  // Placed before the spanner and the drawing, because both are told to keep above it.
  objNonSol& cabinet = room.place<objNonSol>("cabinet", "sprColB1smallCab1"_spr);
  item(room, "spanner",
       {.globSet = "clb_spanner"_key,
        .sprite = "sprColBspanner"_spr,
        .first = askForDeposit,
        .emotes = {{AiEmote::goodLuck, AiEmote::ohNo}},
        .takeMe = true,
        .animated = true})
      .keepAbove = cabinet;
  // The primary store passes the same two keys the other way round, so each drawing knows its
  // counterpart.
  drawing(room, "clb_schem01"_key, "clb_schem02"_key, "sprColB1schem01"_spr).keepAbove = cabinet;
  find(room, "crates", {.globSet = "clb_storage01"_key, .sprite = "sprColBstorage01"_spr});

  mainsLamp(room, "lamp", Lamp::bulb, {48, 40}, 0.45);
  room.place<objDust1>("dust");
  wingSound(room, "sndColB1amb2powerOn"_snd, 0.6);
}

// Built on the second circuit. Only the shutter waits for connector 2; the hatch to the east waste
// stays open because that connector is down there.
void eastCorridor(RoomSetup& room) {
  const bool powered = onCircuit(room, "clb_looseCon02"_key, 2);
  openExit(room, "central-door", {Way::left, {"colB1SC1"_room, {696, 160}}, "txt_clb_dr3"_txt});
  lockExit(room, "shutter", {Way::back, {"colB1stor1"_room, {192, 176}}, "txt_clb_drSt1"_txt},
           needsPower("clb_looseCon02"_key));
  openExit(room, "hatch", hatch(Way::front, {"colB1WP2"_room, {430, 196}}));
  // Opens with the spanner from the secondary store and not with power, although its lamp below
  // follows the circuit. The three pages come from one table, at {1, 0}, {1, 1} and {1, 2}.
  obstacleExit(room, "vault", {Way::front, {"colB1serv3"_room, {162, 126}}, "txt_clb_drS3"_txt},
               {.toUnlockMe = "clb_spanner"_key,
                .myDS = "clb_drS3"_key,
                .pg1 = {"obj_clb_drS3"_txt, {1, 0}},
                .toolPage = {"obj_clb_drS3"_txt, {1, 1}},
                .trigText = {"obj_clb_drS3"_txt, {1, 2}}});
  trigger(room, "doormat", {.globSet = "clb_tr4"_key});

  batteryLamp(room, "exit-lamp", Lamp::emergency);
  doorLamp(room, "central-lamp", true);
  doorLamp(room, "shutter-lamp", powered);
  doorLamp(room, "vault-lamp", powered);
  wingSound(room, eastAmbience(powered), 0.5);
}

void eastWaste(RoomSetup& room) {
  // No count is given, so no floor lamps are placed and the room relies on the lamps listed below.
  const bool powered = onCircuit(room, "clb_looseCon02"_key);
  openExit(room, "hatch", hatch(Way::front, {"colB1SCR"_room, "hatch"}));
  // This panel's key is separate from the connector's: one clears the walkway, the other brings
  // the power.
  liveCable(room, "clb_elecPanel02"_key);
  connector(room, "clb_looseCon02"_key, "sprColB1LooseCon02"_spr, "sprColB1LooseCon02on"_spr);
  find(room, "card", {.globSet = "clb_dataCard02"_key, .sprite = "sprColBdataCard02"_spr, .oneShot = true})
      .keepTop = true;

  batteryLamp(room, "exit-lamp", Lamp::emergency);
  batteryLamp(room, "far-lamp", Lamp::emergency);
  // Marks the socket only while the connector is still out. The choice is made on entry, so the
  // lamp is not placed on later visits.
  if (!powered) batteryLamp(room, "socket", Lamp::bulb, {56, 56}, 0.4);
  batteryLamp(room, "table", Lamp::strip, {32, 28}, 0.25);
  batteryLamp(room, "fan", Lamp::dusk, {80, 80}, 0.3);
  mainsLamp(room, "strip", Lamp::strip);
  wingSound(room, eastAmbience(powered), 0.5);
}

// The door into this corridor needs connector 2, so the sound is the one with power on, without a
// check.
void southCorridor(RoomSetup& room) {
  openExit(room, "door", {Way::back, {"colB1entrance"_room, "south-door"}, "txt_clb_dr1"_txt});
  liveCable(room, "clb_elecPanel03"_key);
  item(room, "shelves",
       {.globSet = "clb_maintShelves01"_key, .sprite = "sprColBshelves01"_spr, .animated = true});
  // Stands on the same spot and carries the same key as the item, so the glint and the shelves
  // stay in step.
  glint(room, "shelves", "clb_maintShelves01"_key);
  find(room, "gimbal", part("clb_thrustPart04"_key, "sprThrustPart04"_spr, "sprThrustPart04Taken"_spr));

  batteryLamp(room, "exit-lamp", Lamp::emergency);
  mainsLamp(room, "tunnel", Lamp::emergency, {56, 48});
  for (const char* lamp : {"bench-lamp", "shelf-lamp"}) mainsLamp(room, lamp, Lamp::bulb, {44, 36}, 0.4);
  wingSound(room, "sndColB1amb2powerOn"_snd);
}

void primaryStore(RoomSetup& room) {
  openExit(room, "door", {Way::front, {"colB1SCR"_room, "shutter"}, "txt_clb_dr4"_txt});
  find(room, "pump", part("clb_thrustPart02"_key, "sprThrustPart02"_spr, "sprThrustPart02Taken"_spr));
  find(room, "sentwali", body("clb_sentwaliBody"_key, "sprColBsentwaliBody"_spr));
  // The counterpart of the drawing in the secondary store, with the two keys exchanged.
  drawing(room, "clb_schem02"_key, "clb_schem01"_key, "sprColB1schem02"_spr);
  item(room, "debris",
       {.globSet = "clb_storDebris"_key, .sprite = "sprColBstorDebris"_spr, .animated = true});
  glint(room, "debris", "clb_storDebris"_key);

  mainsLamp(room, "lamp", Lamp::bulb, {48, 40}, 0.45);
  mainsLamp(room, "roof", Lamp::dusk, {110, 56}, 0.25);
  room.place<objDust1>("dust");
  // Takes the powered ambience outright, because the shutter is locked until connector 2 is in.
  wingSound(room, "sndColB1amb2powerOn"_snd, 0.6).loop(rainOnRoof);
}

}  // namespace

namespace {

// Ties the rooms to the mission. The goals set keys and give triggers; the watch on colB1serv3
// names clb_serv3Done as its trigger, clb_cutServ3puz as the sign that its scene has been seen,
// and cutColBserv3puz as the scene itself.
MissionDef mission() {
  return {
      .mission = {Site::colonyB, 0},
      .start = {"colBstart"_room, landingPad},
      .missionCP2 = "colB1entrance"_room,
      .missionAudio = SoundGroup::servers,
      .doneKey = "clb_trDone1"_key,
      .date = "dateVovera01_00"_room,
      .wayOut = Destination{"colBstart"_room, {155, 165}},
      .parts = 4,
      .reminder = "load_trColB1"_key,
      .occasion = {3},
      .goals =
          [](GoalCheck& check) {
            // Stands before the test for the main room, so the parts are counted wherever the
            // player is when the last one turns up.
            if (check.countParts("txt_misParts06"_txt, "txt_misParts06s"_txt))
              check.give(objTrigDoneColB1, "clb_trDone1"_key);
            // The rest concerns the six servers, which are all in this room.
            if (!check.in("colB1serv3"_room)) return;
            // True while servers 1, 4 and 5 are still running, because a server's key is done when
            // it is off.
            const bool othersOff = !check.done("clb_server01"_key) && !check.done("clb_server04"_key) &&
                                   !check.done("clb_server05"_key);
            // First the puzzle, then the scene, then the trigger. With servers 2, 3 and 6 off and
            // the others running, clb_serv3Done is set; with server 1 off as well, nothing happens
            // until it runs again. Once the scene has marked clb_cutServ3puz, this first branch
            // takes over and gives the closing trigger.
            if (check.done("clb_cutServ3puz"_key))
              check.give(objTrigColB1serv3puz, "clb_trServ3puz"_key);
            else if (othersOff && check.done({"clb_server02"_key, "clb_server03"_key, "clb_server06"_key}))
              check.progress.set("clb_serv3Done"_key);
          },
      .triggers =
          {
              {objTrigColB1serv3puz, [](Game&) { return one({.globSet = "clb_trServ3puz"_key}); }},
              {objTrigDoneColB1, [](Game&) { return missionDone("clb_trDone1"_key); }},
          },
      .midPoints = {{.rooms = {"colB1entrance"_room},
                     .resume = {"colB1entrance"_room, {412, 162}},
                     .reached =
                         [](const Game& game) {
                           // The middle of the mission is reached when the count of its items
                           // stands at exactly two of the four parts.
                           return game.state.missionItems[{Site::colonyB, 0}] == 2;
                         }}},
      .watches = {{"colB1serv3"_room, "clb_serv3Done"_key, "clb_cutServ3puz"_key, "cutColBserv3puz"_room}},
      .flushes = {{.room = "cutColB1flush"_room, .next = "colB1entrance"_room}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the server wing's rooms.
void describeServerWingRooms(Rooms& rooms) {
  // Only the yard has weather here; the rain heard inside is a matter of the sound slots.
  rooms.describe("colBstart"_room, {.weather = Weather::rain, .clouds = true});
  // The wing is dark until each of its two connectors is fixed; the lights come on where that is done.
  rooms.describe("colB1serv1"_room,
                 {.darkUntil = "clb_looseCon01"_key, .darkHidesLitLayer = true, .powerComesOnHere = true});
  rooms.describe("colB1entrance"_room,
                 {.backdropDepth = -9999995, .darkUntil = "clb_looseCon01"_key, .darkHidesLitLayer = true});
  // The key here must be the one that the room's builder passes to onCircuit, or the description
  // and the builder would disagree about when the power is on.
  rooms.describe("colB1WP1"_room, {.darkUntil = "clb_looseCon01"_key, .darkHidesLitLayer = true});
  rooms.describe("colB1serv2"_room, {.darkUntil = "clb_looseCon01"_key, .darkHidesLitLayer = true});
  // The east side hangs on the second connector, which is in this very room.
  rooms.describe("colB1WP2"_room, {.darkUntil = "clb_looseCon02"_key, .powerComesOnHere = true});
  rooms.describe("colB1SCR"_room, {.darkUntil = "clb_looseCon02"_key});
}

}  // namespace

void addServerWingRooms(Content& content) {
  // The mission is added first, since that call returns the collection the builders go into. Each
  // name below is also the target of exits elsewhere, so the two must match exactly.
  Rooms& rooms = addMission(content, mission());
  rooms.add("colBstart"_room, backYard);
  rooms.add("colB1entrance"_room, entrance);
  rooms.add("colB1WP1"_room, westWaste);
  rooms.add("colB1SC1"_room, centralCorridor);
  rooms.add("colB1stor2"_room, secondaryStore);
  rooms.add("colB1SCR"_room, eastCorridor);
  rooms.add("colB1WP2"_room, eastWaste);
  rooms.add("colB1SC2"_room, southCorridor);
  rooms.add("colB1stor1"_room, primaryStore);
  addServerRooms(rooms);
  describeServerWingRooms(content.rooms);
}

}  // namespace vq
