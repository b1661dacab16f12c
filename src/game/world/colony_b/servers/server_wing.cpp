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
using enum Room;

constexpr SoundSlot rainOnRoof{.useSound = sndRainRoof01, .thisRoomSFX = true};

Doorway hatch(Way way, Arrival to) { return {way, to, "txt_clb_drH1"_txt, doorHatch1}; }
Lock needsPower(Key connector) { return {.toUnlockMe = connector, .pg1 = "txt_clb_lck1"_txt}; }

Sound westAmbience(bool powered) { return powered ? sndColB1amb2powerOn : sndColB1amb1powerOff; }
Sound eastAmbience(bool powered) { return powered ? sndColB1amb2powerOn : sndColB1amb2powerOff; }

/// Whichever of Vovera's two drawings is found first tells the first story.
objScanItem& drawing(RoomSetup& room, Key key, Key other, Sprite sprite) {
  const Script story = [other](Talk& talk) {
    talk.from(talk.done(other) ? "obj_clb_schem02"_txt : "obj_clb_schem01"_txt).all();
  };
  return find(room, "drawing", {.key = key, .sprite = sprite, .first = story, .trackCount = qtySchematics});
}

void backYard(RoomSetup& room) {
  landing(room, {.intro = {.key = clb_tr1},
                 .wayIn = Doorway{Way::right, {colB1entrance, {76, 160}}, "txt_clb_dr0"_txt},
                 .closing = TriggerSettings{.key = clb_trOut1}});
  objSoundStop& indoors = room.add<objSoundStop>().stop(sndBGMcolB1);
  indoors.stop(sndColB1amb1powerOff).stop(sndColB1amb2powerOff).stop(sndColB1amb2powerOn);
  mainsLamp(room, "door-lamp", Lamp::emergency, {48, 28}, 0.5);
  mainsLamp(room, "window", Lamp::emergency, {32, 24});
  for (const char* puddle : {"splash-1", "splash-2", "splash-3"}) room.place<objRainSplash2>(puddle);
}

void entrance(RoomSetup& room) {
  constexpr int floorLamps = 11;
  constexpr int indoorShadow = 2;
  const bool powered = onCircuit(room, clb_looseCon01, floorLamps);
  lockExit(room, "way-out", {Way::front, {colBstart, {148, 176}}, "txt_clb_dr0e"_txt},
           {.triggerLock = clb_trDone1, .lockLabel = LockLabel::plain, .pg1 = "txt_clb_dr0e_lck"_txt});
  openExit(room, "hatch", hatch(Way::front, {colB1WP1, {143, 192}}));
  lockExit(room, "central-door", {Way::right, {colB1SC1, {64, 160}}, "txt_clb_dr3"_txt},
           needsPower(clb_looseCon01));
  lockExit(room, "south-door", {Way::front, {colB1SC2, {178, 104}}, "txt_clb_dr2"_txt},
           needsPower(clb_looseCon02));
  room.show("south-gate", !room.done(clb_looseCon02));
  trigger(room, "doormat", {.key = clb_tr2});
  trigger(room, "hall", objTrigLoadRemind);
  room.add<objCTRLcheckpoint>();

  batteryLamp(room, "exit-lamp", Lamp::emergency);
  batteryLamp(room, "way-out-lamp", Lamp::emergency, {64, 32}, 0.3);
  batteryLamp(room, "window", Lamp::dusk, {150, 70}, 0.3);
  doorLamp(room, "central-lamp", powered);
  doorLamp(room, "south-lamp", room.done(clb_looseCon02));
  room.place<objLightBroken>("broken-glow", room.place<objBrokenLight01>("broken-lamp"));
  room.add<objGUIshadow>(indoorShadow);
  wingSound(room, westAmbience(powered));
}

void westWaste(RoomSetup& room) {
  const bool powered = onCircuit(room, clb_looseCon01, 2);
  openExit(room, "entrance-hatch", hatch(Way::front, {colB1entrance, {416, 104}}));
  openExit(room, "beta-door", {Way::right, {colB1serv1, {96, 156}}, "txt_clb_drS1"_txt});
  lockExit(room, "gamma-hatch", hatch(Way::front, {colB1serv2, {96, 164}}), needsPower(clb_looseCon01));
  trigger(room, "by-beta-door", {.key = clb_tr3, .killIf = clb_looseCon01});

  ScanSettings leon = body(clb_leonBody, "sprColBleonBody"_spr);
  leon.disableIf = clb_looseCon01;
  find(room, "leon", leon);
  find(room, "heap",
       {.key = clb_garbagePile01, .sprite = "sprColBgarbagePile01"_spr, .disableIf = clb_looseCon01});

  batteryLamp(room, "exit-lamp", Lamp::emergency);
  doorLamp(room, "gamma-lamp", powered);
  doorLamp(room, "hatch-lamp", true);
  mainsLamp(room, "strip", Lamp::strip);
  wingSound(room, westAmbience(powered));
}

void centralCorridor(RoomSetup& room) {
  openExit(room, "entrance-door", {Way::left, {colB1entrance, {527, 158}}, "txt_clb_dr1"_txt});
  openExit(room, "store-door", {Way::back, {colB1stor2, {160, 180}}, "txt_clb_drSt2"_txt});
  openExit(room, "east-door", {Way::right, {colB1SCR, {76, 160}}, "txt_clb_dr4"_txt});
  liveCable(room, clb_elecPanel01);
  find(room, "sasha", body(clb_sashaBody, "sprColBsashaBody"_spr));

  for (const char* door : {"entrance-lamp", "store-lamp", "east-lamp"}) doorLamp(room, door, true);
  mainsLamp(room, "strip", Lamp::strip, {64, 96}, 0.15);
  mainsLamp(room, "window", Lamp::dusk, {72, 48}, 0.25);
  mainsLamp(room, "breach", Lamp::dusk, {80, 96}, 0.15);
  for (const char* puddle : {"splash-1", "splash-2"}) room.place<objRainSplash2>(puddle);
  wingSound(room, sndColB1amb2powerOn)
      .loop({.useSound = sndColB1gustingWind, .vol = 0.85, .thisRoomSFX = true})
      .loop(rainOnRoof);
}

void askForDeposit(Talk& talk) {
  talk.all();
  if (!talk.done(clb_leonBody))
    talk.answer(Choice::square).reply.text = talk.game.texts.at(talk.table(), {3, 2});
}

void secondaryStore(RoomSetup& room) {
  openExit(room, "door", {Way::front, {colB1SC1, "store-door"}, "txt_clb_dr3"_txt});
  objNonSol& cabinet = room.place<objNonSol>("cabinet", "sprColB1smallCab1"_spr);
  item(room, "spanner",
       {.key = clb_spanner,
        .sprite = "sprColBspanner"_spr,
        .first = askForDeposit,
        .emotes = {{AiEmote::goodLuck, AiEmote::ohNo}},
        .takeMe = true,
        .animated = true})
      .keepAbove = cabinet;
  drawing(room, clb_schem01, clb_schem02, "sprColB1schem01"_spr).keepAbove = cabinet;
  find(room, "crates", {.key = clb_storage01, .sprite = "sprColBstorage01"_spr});

  mainsLamp(room, "lamp", Lamp::bulb, {48, 40}, 0.45);
  room.place<objDust1>("dust");
  wingSound(room, sndColB1amb2powerOn, 0.6);
}

void eastCorridor(RoomSetup& room) {
  const bool powered = onCircuit(room, clb_looseCon02, 2);
  openExit(room, "central-door", {Way::left, {colB1SC1, {696, 160}}, "txt_clb_dr3"_txt});
  lockExit(room, "shutter", {Way::back, {colB1stor1, {192, 176}}, "txt_clb_drSt1"_txt},
           needsPower(clb_looseCon02));
  openExit(room, "hatch", hatch(Way::front, {colB1WP2, {430, 196}}));
  obstacleExit(room, "vault", {Way::front, {colB1serv3, {162, 126}}, "txt_clb_drS3"_txt},
               {.toUnlockMe = clb_spanner,
                .myDS = clb_drS3,
                .pg1 = {"obj_clb_drS3"_txt, {1, 0}},
                .toolPage = {"obj_clb_drS3"_txt, {1, 1}},
                .trigText = {"obj_clb_drS3"_txt, {1, 2}}});
  trigger(room, "doormat", {.key = clb_tr4});

  batteryLamp(room, "exit-lamp", Lamp::emergency);
  doorLamp(room, "central-lamp", true);
  doorLamp(room, "shutter-lamp", powered);
  doorLamp(room, "vault-lamp", powered);
  wingSound(room, eastAmbience(powered), 0.5);
}

void eastWaste(RoomSetup& room) {
  const bool powered = onCircuit(room, clb_looseCon02);
  openExit(room, "hatch", hatch(Way::front, {colB1SCR, "hatch"}));
  liveCable(room, clb_elecPanel02);
  connector(room, clb_looseCon02, "sprColB1LooseCon02"_spr, "sprColB1LooseCon02on"_spr);
  find(room, "card", {.key = clb_dataCard02, .sprite = "sprColBdataCard02"_spr, .oneShot = true}).keepTop =
      true;

  batteryLamp(room, "exit-lamp", Lamp::emergency);
  batteryLamp(room, "far-lamp", Lamp::emergency);
  if (!powered) batteryLamp(room, "socket", Lamp::bulb, {56, 56}, 0.4);
  batteryLamp(room, "table", Lamp::strip, {32, 28}, 0.25);
  batteryLamp(room, "fan", Lamp::dusk, {80, 80}, 0.3);
  mainsLamp(room, "strip", Lamp::strip);
  wingSound(room, eastAmbience(powered), 0.5);
}

void southCorridor(RoomSetup& room) {
  openExit(room, "door", {Way::back, {colB1entrance, "south-door"}, "txt_clb_dr1"_txt});
  liveCable(room, clb_elecPanel03);
  item(room, "shelves", {.key = clb_maintShelves01, .sprite = "sprColBshelves01"_spr, .animated = true});
  glint(room, "shelves", clb_maintShelves01);
  find(room, "gimbal", part(clb_thrustPart04, "sprThrustPart04"_spr));

  batteryLamp(room, "exit-lamp", Lamp::emergency);
  mainsLamp(room, "tunnel", Lamp::emergency, {56, 48});
  for (const char* lamp : {"bench-lamp", "shelf-lamp"}) mainsLamp(room, lamp, Lamp::bulb, {44, 36}, 0.4);
  wingSound(room, sndColB1amb2powerOn);
}

void primaryStore(RoomSetup& room) {
  openExit(room, "door", {Way::front, {colB1SCR, "shutter"}, "txt_clb_dr4"_txt});
  find(room, "pump", part(clb_thrustPart02, "sprThrustPart02"_spr));
  find(room, "sentwali", body(clb_sentwaliBody, "sprColBsentwaliBody"_spr));
  drawing(room, clb_schem02, clb_schem01, "sprColB1schem02"_spr);
  item(room, "debris", {.key = clb_storDebris, .sprite = "sprColBstorDebris"_spr, .animated = true});
  glint(room, "debris", clb_storDebris);

  mainsLamp(room, "lamp", Lamp::bulb, {48, 40}, 0.45);
  mainsLamp(room, "roof", Lamp::dusk, {110, 56}, 0.25);
  room.place<objDust1>("dust");
  wingSound(room, sndColB1amb2powerOn, 0.6).loop(rainOnRoof);
}

}  // namespace

namespace {

MissionDef mission() {
  return {
      .mission = {Site::colonyB, 0},
      .start = {colBstart, landingPad},
      .missionCP2 = colB1entrance,
      .missionAudio = SoundGroup::servers,
      .doneKey = clb_trDone1,
      .date = dateVovera01_00,
      .wayOut = Destination{colBstart, {155, 165}},
      .parts = 4,
      .reminder = load_trColB1,
      .occasion = {3},
      .goals =
          [](GoalCheck& check) {
            if (check.countParts("txt_misParts06"_txt, "txt_misParts06s"_txt))
              check.give(objTrigDoneColB1, clb_trDone1);
            if (!check.in(colB1serv3)) return;
            const bool othersOff =
                !check.done(clb_server01) && !check.done(clb_server04) && !check.done(clb_server05);
            if (check.done(clb_cutServ3puz))
              check.give(objTrigColB1serv3puz, clb_trServ3puz);
            else if (othersOff && check.done({clb_server02, clb_server03, clb_server06}))
              check.progress.set(clb_serv3Done);
          },
      .triggers =
          {
              {objTrigColB1serv3puz, [](Game&) { return one({.key = clb_trServ3puz}); }},
              {objTrigDoneColB1, [](Game&) { return missionDone(clb_trDone1); }},
          },
      .midPoints = {{.rooms = {colB1entrance},
                     .resume = {colB1entrance, {412, 162}},
                     .reached =
                         [](const Game& game) {
                           return game.state.missionItems[{Site::colonyB, 0}] == 2;
                         }}},
      .watches = {{colB1serv3, clb_serv3Done, clb_cutServ3puz, cutColBserv3puz}},
      .flushes = {{.room = cutColB1flush, .next = colB1entrance}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the server wing's rooms.
void describeServerWingRooms(Rooms& rooms) {
  rooms.describe(Room::colBstart, {.weather = Weather::rain, .clouds = true});
  // The wing is dark until each of its two connectors is fixed; the lights come on where that is done.
  rooms.describe(Room::colB1serv1,
                 {.darkUntil = clb_looseCon01, .darkHidesLitLayer = true, .powerComesOnHere = true});
  rooms.describe(Room::colB1entrance,
                 {.backdropDepth = -9999995, .darkUntil = clb_looseCon01, .darkHidesLitLayer = true});
  rooms.describe(Room::colB1WP1, {.darkUntil = clb_looseCon01, .darkHidesLitLayer = true});
  rooms.describe(Room::colB1serv2, {.darkUntil = clb_looseCon01, .darkHidesLitLayer = true});
  rooms.describe(Room::colB1WP2, {.darkUntil = clb_looseCon02, .powerComesOnHere = true});
  rooms.describe(Room::colB1SCR, {.darkUntil = clb_looseCon02});
}

}  // namespace

void addServerWingRooms(Content& content) {
  Rooms& rooms = addMission(content, mission());
  rooms.add(colBstart, backYard);
  rooms.add(colB1entrance, entrance);
  rooms.add(colB1WP1, westWaste);
  rooms.add(colB1SC1, centralCorridor);
  rooms.add(colB1stor2, secondaryStore);
  rooms.add(colB1SCR, eastCorridor);
  rooms.add(colB1WP2, eastWaste);
  rooms.add(colB1SC2, southCorridor);
  rooms.add(colB1stor1, primaryStore);
  addServerRooms(rooms);
  describeServerWingRooms(content.rooms);
}

}  // namespace vq
