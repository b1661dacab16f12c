/*
 * Builds the rack hall, the workshop, the main server room and the scene that opens the cold
 * cabinet. The rack hall holds the first connector, whose key also unlocks the workshop's hatch.
 * In the main room six switches write one progress key each; objPuzzleCTRL reads three of them to
 * raise the igniter, while the mission's goals read all six to start the scene. The scene marks
 * clb_cutServ3puz and returns to the room it came from, which is then built anew with the cabinet
 * open.
 */
#include "game/world/colony_b/servers/server_rooms.h"

#include "game/core/depths.h"
#include "game/dialogue/item.h"
#include "game/player/doors.h"
#include "game/player/switch.h"
#include "game/presentation/props.h"
#include "game/story/ai_story.h"
#include "game/story/watcher.h"
#include "game/world/colony_b/fittings.h"
#include "game/world/colony_b/servers/power.h"

namespace vq::colonyB {
namespace {

// Shared by two rooms: the main room loops it as it stands, while the rack hall ties a copy to its
// connector.
constexpr SoundSlot rackHum{.useSound = "sndColB1ServerRackHumm2"_snd, .vol = 0.5, .thisRoomSFX = true};

/// William's log says what to do with the six servers to whoever brings his card.
void readWilliamsLog(Talk& talk) {
  // With the card the log runs through pages 1 to 4; without it the reader gets page 0 and one
  // more, and the log itself stays closed.
  if (talk.done("clb_dataCard01"_key))
    talk.pages({1, 2, 3, 4});
  else
    talk.pages({0}).page({0, 3});
}

/// Lifts the igniter clear of the fog once the cabinet has the current that it needs.
class objPuzzleCTRL : public Object {
 public:
  objPuzzleCTRL(Game& owner, Handle<objScanItem> igniter) : Object(owner), igniter_(std::move(igniter)) {}

  // Looks on every step, so the igniter rises as soon as servers 2, 3 and 6 are all off, in
  // whatever order they were switched. Nothing here lowers it again if one of them is turned back
  // on. The handle is tested first, since the igniter may no longer be there.
  void step() override {
    constexpr Vec raised{208, 176};
    if (igniter_ && progress.allDone({"clb_server02"_key, "clb_server03"_key, "clb_server06"_key}))
      igniter_->position = raised;
  }

 private:
  Handle<objScanItem> igniter_;
};

// One switch in the main room. Its key is done while the server is off, so a key that is not done
// means a running server.
struct Server {
  const char* spot;
  Key key;
  Sprite running;
  Sprite off;
};

// Servers 2, 3 and 6 are the ones to switch off. The keys are also named in objPuzzleCTRL and in
// the mission's goals, so a change to one has to be made in all three places.
constexpr Server servers[] = {
    {"server-1", "clb_server01"_key, "sprColB1serv1on"_spr, "sprColB1serv1off"_spr},
    {"server-2", "clb_server02"_key, "sprColB1serv2on"_spr, "sprColB1serv2off"_spr},
    {"server-3", "clb_server03"_key, "sprColB1serv3onA"_spr, "sprColB1serv3off"_spr},
    {"server-4", "clb_server04"_key, "sprColB1serv4on"_spr, "sprColB1serv4off"_spr},
    {"server-5", "clb_server05"_key, "sprColB1serv5on"_spr, "sprColB1serv5off"_spr},
    {"server-6", "clb_server06"_key, "sprColB1serv6on"_spr, "sprColB1serv6off"_spr},
};

void rackHall(RoomSetup& room) {
  // Read once on entry: it picks the ambience and the lamp at the socket below, and neither choice
  // is made again until the room is next built. The racks follow the key by themselves.
  const bool powered = onCircuit(room, "clb_looseCon01"_key);
  openExit(room, "door", {Way::left, {"colB1WP1"_room, "beta-door"}, "txt_clb_drWP1"_txt});
  connector(room, "clb_looseCon01"_key, "sprColB1LooseCon01"_spr, "sprColB1LooseCon01on"_spr);
  item(room, "terminal",
       {.globSet = "clb_srv1server01"_key,
        .sprite = "sprColBsrv1server01"_spr,
        .first = readWilliamsLog,
        .again = page(0, 4),
        .allowItem = "clb_dataCard01"_key,
        .useSound = "sndColB1termYes"_snd,
        .refusalSound = "sndColB1termNo"_snd,
        .againSound = "sndColBtermDone"_snd,
        .animated = true});

  // Each rack is an object of its own and draws its own starting frame, so the four do not blink
  // as one.
  for (const char* rack : {"rack-1", "rack-2", "rack-3", "rack-4"})
    poweredScenery(room, rack, "clb_looseCon01"_key, "sprColB1srv1anim"_spr);
  poweredScenery(room, "aisle", "clb_looseCon01"_key, "sprColB1srv1aisle"_spr);
  batteryLamp(room, "exit-lamp", Lamp::emergency);
  batteryLamp(room, "screen", Tint::teal, {44, 36}, 0.35);
  if (!powered) batteryLamp(room, "socket", Lamp::bulb, {56, 56}, 0.4);
  mainsLamp(room, "aisle", Tint::teal, {72, 72});

  SoundSlot hum = rackHum;
  hum.checkIf = "clb_looseCon01"_key;
  wingSound(room, powered ? "sndColB1amb2powerOn"_snd : "sndColB1amb1powerOff"_snd).loop(hum);
}

// Page 2 is added only for a reader who has already found William's body.
void describeSpare(Talk& talk) {
  talk.pages({0, 1});
  if (talk.done("clb_williamBody"_key)) talk.pages({2});
}

void workshop(RoomSetup& room) {
  openExit(room, "hatch",
           {Way::front, {"colB1WP1"_room, "gamma-hatch"}, "txt_clb_drH1"_txt, "doorHatch1"_room});
  find(room, "nozzle", part("clb_thrustPart01"_key, "sprThrustPart01"_spr, "sprThrustPart01Taken"_spr));
  item(
      room, "card",
      {.globSet = "clb_dataCard01"_key, .sprite = "sprColBdataCard01"_spr, .takeMe = true, .animated = true});
  objScanItem& spare = find(room, "sheet",
                            {.globSet = "clb_brokenServer01"_key,
                             .sprite = "sprColBbrokenServer01"_spr,
                             .first = describeSpare,
                             .disableIf = "clb_looseCon01"_key});
  spare.noDepth = true;
  spare.depth = depths::groundSplash;

  mainsLamp(room, "lamp", Lamp::bulb, {72, 48}, 0.35);
  batteryLamp(room, "exit-lamp", Lamp::emergency);
  room.place<objDust1>("dust");
  // Needs no circuit check, because the hatch into this room stays locked until clb_looseCon01 is
  // done.
  wingSound(room, "sndColB1amb2powerOn"_snd, 0.6);
}

void coldCabinet(RoomSetup& room) {
  constexpr int overCabinet = -6500;
  // The scene at the cabinet sets this key, so one flag decides the cabinet's picture, the cold
  // light and the loop, and is also handed to the igniter's settings.
  const bool open = room.done("clb_cutServ3puz"_key);
  room.place<Scenery>("cabinet", open ? "sprColB1cabinetOpen"_spr : "sprColB1cabinetShut"_spr);

  ScanSettings settings =
      part("clb_thrustPart03"_key, "sprColB1thrustPart03"_spr, "sprColB1thrustPart03Taken"_spr);
  settings.animStop = AnimStop::goOnWithSpr2;
  settings.spr2 = "sprColB1thrustPart03loop"_spr;
  settings.useSound = "sndColB1thrustPart03opening"_snd;
  settings.disableIf = "clb_cutServ3puz"_key;
  settings.hideMe = true;
  objScanItem& igniter = glinting(room, "igniter", settings);
  igniter.noDepth = true;
  igniter.depth = overCabinet;
  room.add<objPuzzleCTRL>(igniter);

  // A shut cabinet gives neither light nor sound.
  if (!open) return;
  mainsLamp(room, "cold-light", Tint::blue, {64, 512}, 0.4);
  room.add<objSoundBGM>().loop({.useSound = "sndColB1thrustPart03loop"_snd, .thisRoomSFX = true});
}

void mainRoom(RoomSetup& room) {
  openExit(room, "door", {Way::back, {"colB1SCR"_room, {382, 176}}, "txt_clb_dr4"_txt});
  // Each switch works both ways, so a wrong choice can be undone and the puzzle tried again.
  for (const Server& server : servers)
    switchAt(room, server.spot,
             {.globSet = server.key,
              .toggle = Switch::onOff,
              .sprOrig = server.running,
              .sprOK = server.off,
              .useSound = "sndColB1ServerShutdown"_snd,
              .useSoundOff = "sndColB1termYes"_snd});
  glinting(room, "william",
           {.globSet = "clb_williamBody"_key,
            .sprite = "sprColBwilliamBody"_spr,
            .find = Find::bodyItem,
            .renamed = Renamed::otherLabel,
            .again = pages({2, 3}),
            .animated = true});
  coldCabinet(room);
  room.add<objCTRLcutscene>();

  mainsLamp(room, "vigil", Tint::blue, {48, 64}, 0.2);
  batteryLamp(room, "door-lamp", Lamp::emergency, {64, 32}, 0.3);
  // Does the work of wingSound by hand, because this room has a theme of its own. The east
  // corridor outside plays one of the two ambiences stopped here, depending on its circuit. On the
  // way back wingSound stops sndBGMserverRoom in turn.
  room.add<objSoundStop>()
      .stop("sndColB1amb2powerOn"_snd)
      .stop("sndColB1amb2powerOff"_snd)
      .stop("sndBGMcolB1"_snd);
  room.add<objSoundBGM>().theme("sndBGMserverRoom"_snd).loop(rackHum);
}

void testMessage(RoomSetup& room) {
  // Taken from the room state, so the story leads back to wherever the scene was started from.
  const Destination back = room.state.returnPoint;
  room.add<objAIStory>(Story{.globSet = "clb_cutServ3puz"_key,
                             .table = "obj_clb_cutServ3puz"_txt,
                             .whichRoom = back.room,
                             .whereTo = back.point,
                             .nextIsPlayable = true});
  mainsLamp(room, "cold-light", Tint::blue, {150, 110}, 0.25);
  mainsLamp(room, "line-light", Tint::teal, {56, 44});
  room.add<objSoundBGM>().loop({.useSound = "sndColB1serv3Cutscene"_snd, .thisRoomSFX = true});
}

}  // namespace

// These names are what the exits and the mission's watch refer to, so both have to change along
// with them.
void addServerRooms(Rooms& rooms) {
  rooms.add("colB1serv1"_room, rackHall);
  rooms.add("colB1serv2"_room, workshop);
  rooms.add("colB1serv3"_room, mainRoom);
  rooms.add("cutColBserv3puz"_room, testMessage);
}

}  // namespace vq::colonyB
