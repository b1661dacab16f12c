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

struct Storey {
  Room room;
  TextName label;  ///< Of the doors that lead to it.
  Sprite plate;
  Sound rain;
  double rainVolume;
};

/// From the ground up. The rain grows louder towards the roof.
constexpr Storey storeys[] = {
    {Room::commsA1F, "txt_com_drA1"_txt, "sprComms1Plate01"_spr, sndRainRoof01, 0.3},
    {Room::commsA2F, "txt_com_drA2"_txt, "sprComms1Plate02"_spr, sndRainOnGlass, 0.5},
    {Room::commsA3F, "txt_com_drA3"_txt, "sprComms1Plate02"_spr, sndRainRoof01, 0.4},
    {Room::commsA4F, "txt_com_drA4"_txt, "sprComms1Plate03"_spr, sndAmbRain1, 0.6},
    {Room::commsA5F, "txt_com_drA5"_txt, "sprComms1Plate03"_spr, sndRainOnGlass, 0.9},
};

/// The inspection plate over the aerial feeder, which runs up through every floor.
class objComms1Plate : public objParAnim {
 public:
  objComms1Plate(Game& owner, Sprite picture) : objParAnim(owner, picture) {
    noDepth = true;
    depth = depths::groundSplash;
  }
};

/// What all five floors have. They are numbered from 1.
objSoundBGM& storey(RoomSetup& room, std::size_t number) {
  const Storey& here = storeys[number - 1];
  if (number > 1) {
    const Storey& below = storeys[number - 2];
    openExit(room, "stairs-down", {Way::front, {below.room, "stairs-up"}, below.label});
  }
  if (number < std::size(storeys)) {
    const Storey& above = storeys[number];
    openExit(room, "stairs-up", {Way::back, {above.room, "stair-head"}, above.label});
  }
  room.place<objComms1Plate>("plate", here.plate);
  objSoundBGM& sound = room.add<objSoundBGM>().theme(sndBGMcomms1);
  return sound.loop({.useSound = here.rain, .vol = here.rainVolume, .thisRoomSFX = true});
}

void beacon(RoomSetup& room, Where where) {
  glow(room, where, {.size = {12, 12}, .a1 = 0.5, .colourTint = beaconRed, .pulseTo = Vec{28, 28}});
}

/// Something that Radove left behind, which can be looked at again once it has been scanned.
void belonging(RoomSetup& room, Where where, ScanSettings settings) {
  settings.lookAgain = settings.animated = true;
  scanItem(room, where, std::move(settings));
}

Script lampTalk(Key otherLamp) {
  return [otherLamp](Talk& talk) { talk.pages({talk.touched(otherLamp) ? 3 : 0, 1, 2}); };
}

Script booksTalk(Key otherPile) {
  return [otherPile](Talk& talk) {
    talk.pages({0, 1, talk.touched(otherPile) || talk.touched(com_books3) ? 3 : 2});
  };
}

void landingGround(RoomSetup& room) {
  landing(room, {.intro = {.key = com_tr1},
                 .wayIn = Doorway{Way::back, {Room::commsA1F, {152, 144}}, "txt_com_dr0"_txt},
                 .closing = TriggerSettings{.key = com_tr3}});
  room.add<objSoundStop>().stop(sndBGMcomms1);
  for (const char* puddle : {"splash-1", "splash-2", "splash-3"}) room.place<objRainSplash2>(puddle);
  glow(room, "porch-lamp", {40, 28}, Tint::amber, 0.35);
  beacon(room, "beacon");
}

void rackHall(RoomSetup& room) {
  storey(room, 1);
  openExit(room, "way-out", {Way::front, {Room::commsStart, "way-in"}, "txt_com_dr0e"_txt});
  trigger(room, "doormat", objTrigComTr5);
  glinting(room, "server", part(com_server, "sprServer"_spr));
  belonging(room, "books", {.key = com_books1, .sprite = "sprBooks1"_spr, .first = booksTalk(com_books2)});
  belonging(room, "wrappers", {.key = com_wrappers1, .sprite = "sprWrappers1"_spr});
  glow(room, "door-lamp", {36, 24}, Tint::amber, 0.35);
  beacon(room, "beacon");
  room.place<objDust1>("dust");
}

void terminalRoom(RoomSetup& room) {
  storey(room, 2);
  glinting(room, "laptop", part(com_laptop, "sprLaptop"_spr));
  belonging(room, "lamp", {.key = com_lamp1, .sprite = "sprLamp1"_spr, .first = lampTalk(com_lamp2)});
  manuscript(room, "pages", com_pages1, "sprPages1"_spr);
  glow(room, "door-lamp", {32, 24}, Tint::amber, 0.35);
  room.place<objDust1>("dust");
}

void receiverRoom(RoomSetup& room) {
  storey(room, 3).loop({.useSound = sndGenericTerminalAmbientLoop2, .vol = 0.25, .thisRoomSFX = true});
  room.add<objCTRLcheckpoint>();
  trigger(room, "resume", objTrigLoadRemind);
  lockExit(room, "bridge", {Way::right, {Room::commsA3F, "bridge"}, "txt_com_dr2"_txt},
           {.toUnlockMe = sys_permLock, .pg1 = "txt_com_dr_lck1"_txt});
  glinting(room, "panel", part(com_panel, "sprTunerPanel"_spr));
  belonging(room, "bedroll", {.key = com_bedroll1, .sprite = "sprBedroll2"_spr});
  belonging(room, "books", {.key = com_books2, .sprite = "sprBooks2"_spr, .first = booksTalk(com_books1)});
  scanItem(room, "notebook", {.key = com_book1, .sprite = "sprNotebook1"_spr});
  manuscript(room, "pages", com_pages2, "sprPages2"_spr);
  glow(room, "dial", {.size = {112, 64}, .a1 = 0.2, .colourTint = Tint::amber, .pulseTo = Vec{124, 72}});
  glow(room, "door-lamp", {32, 24}, Tint::amber, 0.3);
  beacon(room, "beacon");
  room.place<objDust1>("dust");
}

void conduitFloor(RoomSetup& room) {
  storey(room, 4);
  glinting(room, "conduit", part(com_conduit, "sprConduit"_spr));
  glinting(room, "shelf", part(com_techshelf, "sprTechshelf"_spr));
  belonging(room, "tarp",
            {.key = com_tarp1, .sprite = "sprTarp1"_spr, .emotes = {{hmmm, excellent, dontUnderstand}}});
  belonging(room, "lamp", {.key = com_lamp2, .sprite = "sprLamp2"_spr, .first = lampTalk(com_lamp1)});
  room.place<objRainSplash2>("splash");
  glow(room, "door-lamp", {32, 24}, Tint::amber, 0.35);
  glow(room, "valve-glow", {110, 40}, Tint::amber, 0.2);
}

void lantern(RoomSetup& room) {
  storey(room, 5);
  openExit(room, "office", {Way::backRight, {Room::commsA5right, "way-out"}, "txt_com_drA5r"_txt});
  belonging(room, "books",
            {.key = com_books3, .sprite = "sprBooks3"_spr, .emotes = {{happy, hmmm, curious}}});
  manuscript(room, "pages", com_pages3, "sprPages3"_spr);
  glow(room, "door-lamp", {28, 20}, Tint::amber, 0.3);
  beacon(room, "beacon");
  room.place<objDust1>("dust");
}

void systemsOffice(RoomSetup& room) {
  openExit(room, "way-out", {Way::frontLeft, {Room::commsA5F, {224, 122}}, "txt_com_drA5"_txt});
  switchAt(room, "panel",
           {.globSet = com_secPanel1,
            .sprOrig = "sprSecPanel1"_spr,
            .sprOK = "sprSecPanel1un"_spr,
            .useSound = sndDoorLock_open});
  glow(room, "door-lamp", {48, 48}, Tint::white, 0.3);
  glow(room, "bulb", {.size = {64, 64}, .colourTint = Tint::white});
  room.place<objDust1>("dust");

  objSoundBGM& sound = room.add<objSoundBGM>().loop({.useSound = sndRainRoof01, .thisRoomSFX = true});
  if (!room.touched(com_secPanel1))
    sound.loop({.useSound = sndGenericTerminalAmbientLoop2,
                .vol = 0.4,
                .thisRoomSFX = true,
                .checkIf = com_secPanel1});
}

}  // namespace

namespace {

MissionDef mission() {
  return {
      .mission = {Site::comms, 0},
      .start = {Room::commsStart, {218, 264}},
      .missionCP2 = Room::commsA3F,
      .missionAudio = SoundGroup::relay,
      .doneKey = com_trDone,
      .date = Room::dateWin01_00,
      .wayOut = Destination{Room::commsStart, {126, 138}},
      .parts = 5,
      .reminder = load_trComms1,
      .occasion = {1},
      .goals =
          [](GoalCheck& check) {
            if (check.countParts("txt_misParts02"_txt, "txt_misParts02s"_txt) && !check.reading())
              check.give(objTrigDoneCom, com_trDone);
          },
      .triggers =
          {
              {objTrigComTr5,
               [](Game&) {
                 return one({.key = com_tr5, .first = explainControls, .emotes = {{goodLuck, excellent}}});
               }},
              {objTrigDoneCom,
               [](Game&) {
                 return one({.key = com_trDone,
                             .table = "txt_com_foundall"_txt,
                             .first = page(0, 0),
                             .doneTrig = true});
               }},
          },
      .midPoints = {{.rooms = {Room::commsA3F},
                     .resume = {Room::commsA3F, {256, 133}},
                     .reached =
                         [](const Game& game) {
                           return game.state.missionItems[{Site::comms, 0}] == 2;
                         }}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the relay's rooms.
void describeRelayRooms(Rooms& rooms) {
  rooms.describe(Room::commsStart, {.weather = Weather::rain, .clouds = true});
}

}  // namespace

void addRelayRooms(Content& content) {
  Rooms& rooms = addMission(content, mission());
  rooms.add(Room::commsStart, landingGround);
  rooms.add(Room::commsA1F, rackHall);
  rooms.add(Room::commsA2F, terminalRoom);
  rooms.add(Room::commsA3F, receiverRoom);
  rooms.add(Room::commsA4F, conduitFloor);
  rooms.add(Room::commsA5F, lantern);
  rooms.add(Room::commsA5right, systemsOffice);
  describeRelayRooms(content.rooms);
}

}  // namespace vq
