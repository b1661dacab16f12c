/*
 * Builds the tower mission: a function for each room fills a RoomSetup, and addTowerRooms
 * registers them by name beside the mission's goals, triggers and scenes. The parts talk to each
 * other through progress keys. Panels, switches and finds set keys, the goal check answers
 * complete sets with a trigger, and the room functions read keys at setup to choose pictures,
 * sounds, triggers and locks. The panels lead to com2_tr3, the controls to com2_tr4, the terminal
 * to the chain of collapse scenes, and the parts to com2_trDone.
 */
#include "game/world/comms/tower/tower.h"

#include <utility>

#include "game/core/depths.h"
#include "game/dialogue/named_talks.h"
#include "game/dialogue/page_shake.h"
#include "game/player/switch.h"
#include "game/presentation/background.h"
#include "game/presentation/markers.h"
#include "game/presentation/particles.h"
#include "game/presentation/props.h"
#include "game/presentation/shake.h"
#include "game/presentation/weather.h"
#include "game/save/checkpoint.h"
#include "game/scenes/staging.h"
#include "game/story/director.h"
#include "game/story/goals.h"
#include "game/story/watcher.h"
#include "game/world/comms/tower/fall.h"
#include "game/world/furnishing.h"
#include "game/world/landing.h"

namespace vq {
namespace {

using enum AiEmote;

constexpr int outdoorShadow = 6;
constexpr int indoorShadow = 1;
constexpr Colour beaconRed{242, 70, 70};
constexpr Colour hazardRed{230, 60, 40};
/// What a control station's lamp shows once its power runs.
constexpr Colour stationRunning{96, 214, 88};

/// A part lying out in the open: once it has been found there is nothing left where it lay.
ScanSettings lyingPart(Key key, Sprite sprite) {
  ScanSettings settings = part(key, sprite);
  settings.oneShot = true;
  return settings;
}
constexpr Colour feederBlue{150, 200, 255};

// The two ends of the collapse.
constexpr Vec fallFrom{189, 112};
// Where the last scene's fade sets the player down. The resume point for the same room is a
// separate value, {350, 120} in the mission's midPoints, so moving one leaves the other where it
// was.
constexpr Vec debrisField{352, 116};

void beacon(RoomSetup& room, Where where, bool failing = false) {
  glow(room, where,
       {.size = {16, 16}, .a1 = 0.75, .colourTint = beaconRed, .pulseTo = Vec{32, 32}, .flicker = failing});
}

void workLamp(RoomSetup& room, Where where) { glow(room, where, {40, 32}, Tint::teal, 0.75); }

/// What every floor of the tower has: the theme, a lamp or two, and the dust in their light.
objSoundBGM& floorOf(RoomSetup& room, Sound rain, double rainVolume) {
  room.add<objGUIshadow>(indoorShadow);
  room.place<objDust1>("dust");
  // Handed back with the theme and the rain already on it, so that a floor can chain a loop of its
  // own, as the transformer floor and the sump do.
  return room.add<objSoundBGM>()
      .theme("sndBGMcomms2"_snd)
      .loop({.useSound = rain, .vol = rainVolume, .thisRoomSFX = true});
}

void ladderUp(RoomSetup& room, Arrival to, TextName label) {
  openExit(room, "ladder-up", {Way::back, std::move(to), label, "doorLadderComms"_room});
}

void ladderDown(RoomSetup& room, Arrival to, TextName label) {
  openExit(room, "ladder-down", {Way::front, std::move(to), label, "doorLadderDown"_room});
}

/// Shut until the three panels upstairs have been read.
void shutLadderDown(RoomSetup& room, Arrival to, TextName label, TextName refusal) {
  // Both callers wait on the same key, so the ladders of the relay room and the entry floor are
  // released together. The goal check gives that key's trigger once the three panel keys are done.
  lockExit(room, "ladder-down", {Way::front, std::move(to), label, "doorLadderDown"_room},
           {.triggerLock = "com2_tr3"_key, .lockLabel = LockLabel::plain, .pg1 = refusal});
}

/// One of the three relay panels, which tells on its own power control.
struct Panel {
  // Set by reading the panel, and counted by the goal check towards com2_tr3.
  Key key;
  // Set by a powerControl on another floor; the panel just reads it.
  Key control;
  Sprite dark;
  Sprite lit;
};

// Row n pairs panel n with control n, and relayRoom picks the rows by index.
constexpr Panel panels[] = {
    {"com2_comPanel1"_key, "com2_comControl1"_key, "sprCom2panel1"_spr, "sprCom2panel1_on"_spr},
    {"com2_comPanel2"_key, "com2_comControl2"_key, "sprCom2panel2"_spr, "sprCom2panel2_on"_spr},
    {"com2_comPanel3"_key, "com2_comControl3"_key, "sprCom2panel3"_spr, "sprCom2panel3_on"_spr},
};

// The picture is settled at setup, while a repeat reading asks for the control's state at that
// moment. The first reading needs no such test: the ladders down stay locked until the three
// panels have been read, so no control can be on yet.
void relayPanel(RoomSetup& room, Where where, const Panel& panel) {
  const bool powered = room.done(panel.control);
  // The talk runs after this function has returned, so it takes the key by value.
  const Key control = panel.control;
  scanItem(room, where,
           {.globSet = panel.key,
            .sprite = powered ? panel.lit : panel.dark,
            .first = pages({0, 1}),
            .again =
                [control](Talk& talk) {
                  talk.pages(talk.done(control) ? std::vector{2} : std::vector{0, 1});
                },
            .animated = powered});
}

/// A power control on one of the floors below ground.
void powerControl(RoomSetup& room, Key key, Sprite off, Sprite on) {
  // The key has two readers beyond this floor: the relay panel paired with it, and the goal check,
  // which wants the three controls together.
  switchAt(room, "control", {.globSet = key, .sprOrig = off, .sprOK = on, .useSound = "sndPowerUp"_snd});
}

/// One of the three bits of radio that the fall scattered. The last one found says less, as the AI has
/// something to say about all three.
ScanSettings bitSettings(Key key, Sprite sprite) {
  return {.globSet = key,
          .sprite = sprite,
          .find = Find::secondItem,
          .first =
              [](Talk& talk) {
                talk.pages({0, 1});
                // This relies on trackCount having been raised before the talk runs: the first and
                // second bits then see 1 and 2 and add page 2, while the third sees 3 and stops
                // after pages 0 and 1, leaving the rest to com2_tr12.
                if (talk.game.progress["qtyCom2bits"_key] < 3) talk.pages({2});
              },
          .trackCount = "qtyCom2bits"_key};
}

/// The rain, and the theme unless it is to be held silent.
objSoundBGM& outside(RoomSetup& room, bool theme = true) {
  room.add<objBGCTRL>();
  room.add<objBGweather>();
  room.add<objPlayerSFX>(Splashes{.rainSplash = true});
  room.add<objGUIshadow>(outdoorShadow);
  room.state.currentAmb[0] = "sndAmbRain1"_snd;
  objSoundBGM& sound = room.add<objSoundBGM>();
  // The ridge path passes false once the mission is done.
  if (theme) sound.theme("sndBGMcomms2"_snd);
  return sound.loop({.useSound = "sndAmbRain1"_snd, .channel = Channel::music, .thisRoomSFX = true});
}

// Inside the tower.

void landingGround(RoomSetup& room) {
  landing(
      room,
      {.intro = {.globSet = "com2_tr1"_key},
       .wayIn = Doorway{Way::back, {"commsB4F"_room, {148, 165}}, "txt_com2_dr0"_txt, "doorCommsAnim"_room},
       .closing = TriggerSettings{.globSet = "com2_tr11"_key}});
  room.add<objSoundStop>().stop("sndBGMcomms2"_snd);
  // One key swaps the whole view: tower, door lamp and top beacon before, stump and blocked door
  // after. The fall does not set this key, the four parts do. The ridge path's way down is locked
  // on the same key, so the player cannot come back here while the standing tower would still be
  // shown.
  room.show("tower", !room.done("com2_trDone"_key));
  room.show("stump", room.done("com2_trDone"_key));
  room.show("blocked-door", room.done("com2_trDone"_key));
  if (!room.done("com2_trDone"_key)) {
    beacon(room, "beacon-top");
    glow(room, "door-lamp", {36, 28}, Tint::white, 0.35);
  }
  // Outside the test above, so this beacon is lit both before and after the fall.
  beacon(room, "beacon-post", true);
  for (const char* puddle : {"splash-1", "splash-2"}) room.place<objRainSplash2>(puddle);
}

void entryFloor(RoomSetup& room) {
  floorOf(room, "sndRainRoof01"_snd, 0.3);
  lockExit(room, "way-out", {Way::front, {"comms2start"_room, "way-in"}, "txt_com2_dr0e"_txt},
           {.triggerLock = "com2_trDone"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_com2_dr0e_lck"_txt});
  ladderUp(room, {"commsB5F"_room, {224, 104}}, "obj_com2_dr5Fu"_txt);
  shutLadderDown(room, {"commsB3F"_room, {119, 115}}, "obj_com2_dr3Fd"_txt, "obj_com2_dr3Fd_lck"_txt);
  trigger(room, "threshold", {.globSet = "com2_tr2"_key});
  // com2_tr4 is given on one of the floors below, so testing it at setup is enough: the hall is
  // quiet on the first way through, and the trigger is in place for the climb back.
  if (room.done("com2_tr4"_key))
    trigger(room, "hall",
            {.globSet = "com2_tr5"_key,
             .emotes = {{goodLuck, sad, dontUnderstand}},
             .fxShake = true,
             .fxRubble = RubbleSpan{76, 303, 45}});
  workLamp(room, "lamp-1");
  workLamp(room, "lamp-2");
  glow(room, "door-lamp", {64, 64}, Tint::white, 0.85);
  glow(room, "feeder", {.size = {24, 48}, .a1 = 0.3, .colourTint = feederBlue, .flicker = true});
}

void safetyRoom(RoomSetup& room) {
  floorOf(room, "sndRainOnGlass"_snd, 0.5);
  ladderUp(room, {"commsB6F"_room, "ladder-down"}, "obj_com2_dr6Fu"_txt);
  ladderDown(room, {"commsB4F"_room, "ladder-up"}, "obj_com2_dr4Fd"_txt);
  scanItem(room, "cabinet",
           {.globSet = "com2_cables01"_key, .sprite = "sprCom2cabinet"_spr, .again = page(1, 0)});
  for (const char* slit : {"slit-1", "slit-2", "slit-3"})
    glow(room, slit, {.size = {20, 40}, .a1 = 0.3, .colourTint = Tint::pink});
}

void relayRoom(RoomSetup& room) {
  // This room does not use floorOf, because its theme depends on the power. Before com2_tr4 it
  // plays the tower's theme. Afterwards the server room loop takes the music channel and the theme
  // is held at volume 0.
  const bool powered = room.done("com2_tr4"_key);
  room.add<objGUIshadow>(indoorShadow);
  room.add<objCTRLcutscene>();
  room.place<objDust1>("dust");
  objSoundBGM& sound = room.add<objSoundBGM>();
  if (powered) {
    sound.loop({.useSound = "sndBGMserverRoom"_snd, .channel = Channel::music, .thisRoomSFX = true});
    room.add<objSoundVol>().hold({.useSound = "sndBGMcomms2"_snd, .vol = 0, .channel = Channel::music});
  } else {
    sound.theme("sndBGMcomms2"_snd);
  }
  sound.loop({.useSound = "sndRainRoof01"_snd, .thisRoomSFX = true});

  shutLadderDown(room, {"commsB5F"_room, {104, 104}}, "obj_com2_dr5Fd"_txt, "obj_com2_dr5Fd_lck"_txt);
  // Both triggers sit on the same spot but have keys of their own. The second is placed once
  // com2_tr4 is set, which cannot be before the player has been in this room to read the panels.
  trigger(room, "arrival", {.globSet = "com2_tr14"_key, .emotes = {{excellent, goodLuck, sad}}});
  if (powered) trigger(room, "arrival", {.globSet = "com2_tr6"_key});

  relayPanel(room, "panel-1", panels[0]);
  relayPanel(room, "panel-2", panels[1]);
  relayPanel(room, "panel-3", panels[2]);
  // The key set here is the one the mission's watch waits for, so throwing this switch is what
  // starts the collapse.
  switchAt(room, "terminal",
           {.globSet = "com2_comTerm1"_key,
            .sprOrig = "sprCom2terminal"_spr,
            .sprOK = "sprCom2terminal_on"_spr,
            .useSound = "sndDoorLock_open"_snd,
            .first = [](Talk& talk) {
              // Without power the talk ends on page 0 and puts no question. The cast to void drops
              // the chained result, so that the lambda returns nothing on both paths.
              if (!talk.done("com2_tr4"_key)) return void(talk.pages({0}));
              talk.pages({1}).offer({"txt_gen_yes1"_txt, "txt_gen_no1"_txt});
            }});

  workLamp(room, "lamp");
  // Follows com2_tr4, so it stands for the three controls together, where the indicators
  // downstairs each follow a single control.
  room.place<objGoalLight>("indicator", "com2_tr4"_key).depth = depths::liftedGlow;
}

void transformerFloor(RoomSetup& room) {
  // The hum names control 1 in checkIf, which ties it to the switch on this floor; the rain
  // carries no condition.
  floorOf(room, "sndRainRoof01"_snd, 0.15)
      .loop({.useSound = "sndColB1ServerRackHumm2"_snd,
             .vol = 0.3,
             .thisRoomSFX = true,
             .checkIf = "com2_comControl1"_key});
  ladderUp(room, {"commsB4F"_room, {128, 132}}, "obj_com2_dr4Fu"_txt);
  ladderDown(room, {"commsB2F"_room, {196, 115}}, "obj_com2_dr2Fd"_txt);
  // The switch, the hum's checkIf and the indicator have to name the same key, or one of them
  // would not answer to the control.
  powerControl(room, "com2_comControl1"_key, "sprCom2control01"_spr, "sprCom2control01_on"_spr);
  room.place<objGoalLight>("indicator", "com2_comControl1"_key, stationRunning).depth = depths::liftedGlow;
  workLamp(room, "lamp-1");
  workLamp(room, "lamp-2");
}

void switchgearRoom(RoomSetup& room) {
  floorOf(room, "sndRainRoof01"_snd, 0.1);
  ladderUp(room, {"commsB3F"_room, "ladder-down"}, "obj_com2_dr3Fu"_txt);
  ladderDown(room, {"commsB1F"_room, "ladder-up"}, "obj_com2_dr1Fd"_txt);
  // This floor has no indicator, so the switch's own picture is what shows that control 2 is on.
  powerControl(room, "com2_comControl2"_key, "sprCom2control02"_spr, "sprCom2control02_on"_spr);
  scanItem(room, "spare", {.globSet = "com2_bustedPart01"_key, .sprite = "sprCom2busted01"_spr});
  // Neither light reads a key, so they look the same before and after the control is thrown.
  glow(room, "dials", {.size = {120, 40}, .a1 = 0.35, .colourTint = Tint::amber});
  glow(room, "bulb", {48, 40}, Tint::amber, 0.5);
}

void sump(RoomSetup& room) {
  // The rain comes down the mast's footing and drips into the standing water, in a space as hollow as a mine.
  floorOf(room, "sndRainRoof01"_snd, 0.2)
      .loop({.useSound = "sndCavesAmbientSfx2"_snd, .vol = 0.4, .thisRoomSFX = true});
  ladderUp(room, {"commsB2F"_room, "ladder-down"}, "obj_com2_dr2Fu"_txt);
  powerControl(room, "com2_comControl3"_key, "sprCom2control03"_spr, "sprCom2control03_on"_spr);
  room.place<objGoalLight>("indicator", "com2_comControl3"_key, stationRunning).depth = depths::liftedGlow;
  scanItem(room, "spare", {.globSet = "com2_bustedPart02"_key, .sprite = "sprCom2busted02"_spr});
  glow(room, "hazard", {.size = {32, 32}, .a1 = 0.8, .colourTint = hazardRed, .pulseTo = Vec{48, 48}});
  glow(room, "water", {.size = {120, 24}, .a1 = 0.2, .colourTint = hazardRed});
}

// Outside, after the fall.

void debrisFieldRoom(RoomSetup& room) {
  outside(room);
  room.add<objCTRLcheckpoint>();
  // Given by trigger name instead of by settings: the key, the emotes and the shake for it stand
  // in the mission's triggers table.
  trigger(room, "arrival", objTrigCom2tr7);
  // The stump's "way-west" leads back to this spot by name, so a renamed spot has to be changed in
  // both rooms.
  openExit(room, "way-east", {Way::right, {"comms2OutStart"_room, "way-west"}, "obj_com2_drE"_txt});
  // Written out in full instead of through lyingPart because this part asks a question. That means
  // oneShot has to be set here by hand, to keep the rule that a found part leaves nothing behind.
  glinting(room, "part-1",
           {.globSet = "com2_comPart01"_key,
            .sprite = "sprCom2part01"_spr,
            .find = Find::questItem,
            .first =
                [](Talk& talk) {
                  talk.pages({0, 1, 2, 3}).ask().pages({0}, 2).partsLeft();
                },
            .emotes = {{hmmm, sad, curious}},
            .oneShot = true,
            .animated = true});
  glinting(room, "part-2", lyingPart("com2_comPart02"_key, "sprCom2part02"_spr));
  glinting(room, "board", bitSettings("com2_damagedBoard"_key, "sprCom2board"_spr));
  room.place<objParAnim>("mast-head", "sprCom2mastSmoke"_spr);
  beacon(room, "mast-beacon");
  glow(room, "embers", {.size = {48, 24}, .a1 = 0.35, .colourTint = Tint::amber, .flicker = true});
}

void stump(RoomSetup& room) {
  outside(room).loop({.useSound = "sndFloLightContinuousFlux"_snd, .vol = 0.5, .thisRoomSFX = true});
  openExit(room, "way-west", {Way::left, {"comms2OutC3"_room, "way-east"}, "obj_com2_drW"_txt});
  openExit(room, "way-north", {Way::back, {"comms2OutA1"_room, "way-south"}, "obj_com2_drN"_txt});
  trigger(room, "inside-west", objTrigComms2tr8);
  glinting(room, "part-3", lyingPart("com2_comPart03"_key, "sprCom2part03"_spr));
  glinting(room, "controller", bitSettings("com2_looseController"_key, "sprCom2controller"_spr));
  scanItem(room, "pages",
           {.globSet = "com2_pages4"_key,
            .sprite = "sprCom2pages4"_spr,
            .first =
                [](Talk& talk) {
                  // Chooses the opening page alone. With a count of 1 the talk runs 9, 1, 2, 3, 4,
                  // 5, 8, and with 2 or more it runs 0, 1, 2, 3, 4, 5, 8. Reading the pages again
                  // leaves the opening out.
                  const bool firstOfTheLast = talk.game.progress["pagesFound"_key] <= 1;
                  talk.pages({firstOfTheLast ? 9 : 0, 1, 2, 3, 4, 5, 8});
                },
            .again = pages({1, 2, 3, 4, 5, 8}),
            .trackCount = "pagesFound"_key,
            .animated = true});
  scanItem(room, "signal-notes",
           {.globSet = "com2_signalNotes"_key,
            .sprite = "sprCom2signalNotes"_spr,
            .first =
                [](Talk& talk) {
                  // Mirrors the test in the ridge path's notebook, so the two can be read in
                  // either order. After the notebook this shows pages 0, 2, 3, and before it 1, 2,
                  // 3.
                  talk.pages({talk.touched("com2_book1"_key) ? 0 : 1, 2, 3});
                },
            .again = pages({2, 3})});
  glow(room, "feeder", {.size = {40, 56}, .a1 = 0.5, .colourTint = feederBlue, .flicker = true});
}

void ridgePath(RoomSetup& room) {
  const bool done = room.done("com2_trDone"_key);
  // Two steps keep the music down after the mission: passing false stops this room from asking for
  // the theme, and the hold below puts it at volume 0 should it still be playing from the room
  // before.
  outside(room, !done);
  if (done)
    room.add<objSoundVol>().hold({.useSound = "sndBGMcomms2"_snd, .vol = 0, .channel = Channel::music});
  openExit(room, "way-south", {Way::front, {"comms2OutStart"_room, {282, 112}}, "obj_com2_drS"_txt});
  lockExit(room, "way-down",
           {Way::left, {"comms2start"_room, {96, 236}}, "txt_com2_dr8"_txt, "doorSlide"_room},
           {.triggerLock = "com2_trDone"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_com2_dr8_lck"_txt});
  if (done) {
    // Either way to the shuttle path says it; whichever comes first.
    trigger(room, "path-upper", {.globSet = "com2_tr10"_key});
    trigger(room, "path-lower", {.globSet = "com2_tr10"_key});
  } else {
    trigger(room, "arrival", {.globSet = "com2_tr9"_key});
  }
  glinting(room, "part-4", lyingPart("com2_comPart04"_key, "sprCom2part04"_spr));
  glinting(room, "switch", bitSettings("com2_faultySwitch"_key, "sprCom2switch"_spr));
  scanItem(room, "notebook",
           {.globSet = "com2_book1"_key,
            .sprite = "sprCom2notebook"_spr,
            .first =
                [](Talk& talk) {
                  // Either of the two finds at the stump is enough to change the opening: pages 1,
                  // 2 if one has been touched, otherwise 0, 2.
                  const bool readOn = talk.touched("com2_signalNotes"_key) || talk.touched("com2_pages4"_key);
                  talk.pages({readOn ? 1 : 0, 2}).ask().pages({0}, 2);
                },
            .again = page(4, 0),
            .emotes = {{happy, hmmm, ohNo}}});
  for (const char* light : {"landing-light-1", "landing-light-2"})
    glow(room, light, {.size = {24, 16}, .a1 = 0.6, .colourTint = Tint::amber, .pulseTo = Vec{32, 20}});
}

// The fall.

void shutdown(RoomSetup& room) {
  // The first of four scenes, opened by the watch on the terminal. Each names the next as the
  // target of its cut or fade, and the last one leads to the debris field, so the chain breaks if
  // one of these room names changes alone.
  scene(room)
      .blocksControl()
      .shows("sprCutComms2expl1"_spr, playOnce)
      .sound(1_ticks, "sndColB1ServerShutdown"_snd)
      .sound(1_ticks, "sndCaves2DronePlayerAlarm"_snd)
      .cutAt(30_ticks, "cutComms2expl2"_room);
}

void explosion(RoomSetup& room) {
  // The blast sounds at tick 20 and the cut comes at tick 30, so the picture stays for ten ticks
  // after the bang.
  scene(room)
      .shows("sprCutComms2expl2"_spr, playOnce)
      .sound(20_ticks, "sndExplosion2"_snd)
      .cutAt(30_ticks, "cutComms2expl3"_room);
}

void rumble(RoomSetup& room) {
  // The closing step captures the game and not the room, because it runs later, when the setup
  // that was passed in may be gone. It sets the facing before the next scene opens.
  scene(room)
      .sound(7_ticks, "sndGenericRubble7"_snd)
      .vibrate(7_ticks, 0.5)
      .fadeAt(15_ticks, {"cutComms2expl4"_room, fallFrom}, FadeColour::white)
      .closing([&game = room.game] { game.state.whichWay = Way::frontRight; })
      .stopsVibration();
}

void fall(RoomSetup& room) {
  // Placed first because the smoke needs a handle to it. The chunk spawner takes none: it looks
  // for a tower in the world by itself.
  objCutComms2Tower& tower = room.place<objCutComms2Tower>("tower");
  room.place<objCTRLsmoke>("smoke", Handle<rt::Instance>(tower));
  room.add<objcCTRLchunks>();
  room.add<objDiagFX_shake>();
  room.game.spawnAt<objFX_shake>(fallFrom);
  // The fade at tick 120 sets how much of the fall is seen. The tower sinks 6 pixels every 15
  // ticks, so it drops by about 48 pixels before the white comes; a change to either number shifts
  // that balance.
  scene(room)
      .sound(0_ticks, "sndSeismicRumble2"_snd)
      .sound(0_ticks, "sndGenericRubble2"_snd)
      .sound(2_ticks, "sndGenericRubble7"_snd)
      .vibrate(2_ticks, 0.5)
      .at(120_ticks,
          [&game = room.game] {
            // Looks the shakes up when the tick comes instead of keeping a pointer from setup, so
            // one that has gone is simply not found. Armed at tick 120 for 45 ticks, restore falls
            // due at tick 165, after the fade has begun.
            for (objDiagFX_shake* shake : game.world.all<objDiagFX_shake>()) shake->restore.arm(45_ticks);
          })
      .fadeAt(120_ticks, {"comms2OutC3"_room, debrisField}, FadeColour::white)
      .backToPlay(Way::frontRight);
}

}  // namespace

namespace {

// The third bit and the last part can come in either order, so this talk and finishComms2 each
// test the other's key. If the bits come first, this one shows pages 0 and 2 and the closing talk
// then shows 0 and 1; if the parts come first, it is the other way round.
void weighExplosion(Talk& talk) { talk.block(1).pages({0, talk.touched("com2_trDone"_key) ? 1 : 2}, 2); }
void finishComms2(Talk& talk) { talk.pages({0, talk.touched("com2_tr12"_key) ? 1 : 2}); }

// Holds what spans more than one room. The watch ties the terminal in commsB6F to the first
// collapse scene and has returns set to false, as the scenes end in the debris field and not back
// in the relay room.
MissionDef mission() {
  return {
      .mission = {Site::comms, 1},
      .start = {"comms2start"_room, landingPad},
      .missionCP2 = "comms2OutC3"_room,
      .missionAudio = SoundGroup::tower,
      .doneKey = "com2_trDone"_key,
      .date = "dateWin02_00"_room,
      .wayOut = Destination{"comms2start"_room, {122, 226}},
      .parts = 4,
      .occasion = {6},
      .goals =
          [](GoalCheck& check) {
            // The room tests name the floors where the last key of a set can be won: the panels
            // hang in commsB6F, and the controls are on commsB1F to commsB3F. The trigger is
            // therefore given on the spot, not on some later floor.
            if (check.in("commsB6F"_room) &&
                check.done({"com2_comPanel1"_key, "com2_comPanel2"_key, "com2_comPanel3"_key}))
              check.give(objTrigComms2tr3, "com2_tr3"_key);
            // give stands last in the condition, so it is tried once the room and the keys fit,
            // and the sound depends on its result as well.
            if (check.in({"commsB1F"_room, "commsB2F"_room, "commsB3F"_room}) &&
                check.done({"com2_comControl1"_key, "com2_comControl2"_key, "com2_comControl3"_key}) &&
                check.give(objTrigComms2tr4, "com2_tr4"_key))
              check.game.playEffect("sndScanSecondItem"_snd);
            // No room is tested here, because the last part may be found in any of the three rooms
            // outside.
            if (check.countParts("txt_misParts02"_txt, "txt_misParts02s"_txt))
              check.give(objTrigDoneCom2, "com2_trDone"_key);
            // Three is the most this mission can count: bitSettings is used once in each of the
            // three rooms outside.
            if (check.progress["qtyCom2bits"_key] == 3) check.give(objTrigCom2tr12, "com2_tr12"_key);
          },
      .triggers =
          {
              {objTrigComms2tr3, [](Game&) { return one({.globSet = "com2_tr3"_key}); }},
              {objTrigComms2tr4, [](Game&) { return one({.globSet = "com2_tr4"_key, .first = page(1, 0)}); }},
              {objTrigCom2tr7,
               [](Game&) {
                 return one({.globSet = "com2_tr7"_key, .emotes = {{sad, sad, goodLuck}}, .fxShake = true});
               }},
              {objTrigComms2tr8, [](Game&) { return one({.globSet = "com2_tr8"_key}); }},
              {objTrigCom2tr12,
               [](Game&) {
                 // The key repeats the one that the goal check passes to give for this trigger,
                 // and the two must stay the same.
                 return one({.globSet = "com2_tr12"_key,
                             .first = weighExplosion,
                             .emotes = {{curious, curious, curious}},
                             .trackAns = true});
               }},
              {objTrigDoneCom2, [](Game&) { return missionDone("com2_trDone"_key, finishComms2); }},
          },
      .midPoints = {{.rooms = {"comms2OutC3"_room}, .resume = {"comms2OutC3"_room, {350, 120}}}},
      .watches = {{.room = "commsB6F"_room,
                   .trigger = "com2_comTerm1"_key,
                   .seen = {},
                   .scene = "cutComms2expl1"_room,
                   .arrival = Vec{152, 152},
                   .returns = false}},
      .flushes = {{.room = "cutFlushWhite"_room, .next = "comms2OutC3"_room, .white = true}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the tower's rooms.
void describeTowerRooms(Rooms& rooms) {
  // Rain is declared here as well as in outside(), which adds the objects and the sound, so a new
  // outdoor room needs both. The floors inside the tower have no entry.
  rooms.describe("comms2start"_room, {.weather = Weather::rain, .clouds = true});
  rooms.describe("comms2OutStart"_room, {.weather = Weather::rain});
  rooms.describe("comms2OutA1"_room, {.weather = Weather::rain});
  rooms.describe("comms2OutC3"_room, {.weather = Weather::rain});
  rooms.describe("cutComms2expl4"_room, {.blastSmoke = true});
}

}  // namespace

void addTowerRooms(Content& content) {
  // The names registered below are the ones that exits, scenes and the mission table use as
  // destinations, so a room has to be renamed in all those places at once. The player comes in at
  // commsB4F, with two floors above it and three below.
  Rooms& rooms = addMission(content, mission());
  rooms.add("comms2start"_room, landingGround);
  rooms.add("commsB4F"_room, entryFloor);
  rooms.add("commsB5F"_room, safetyRoom);
  rooms.add("commsB6F"_room, relayRoom);
  rooms.add("commsB3F"_room, transformerFloor);
  rooms.add("commsB2F"_room, switchgearRoom);
  rooms.add("commsB1F"_room, sump);
  rooms.add("comms2OutC3"_room, debrisFieldRoom);
  rooms.add("comms2OutStart"_room, stump);
  rooms.add("comms2OutA1"_room, ridgePath);
  rooms.add("cutComms2expl1"_room, shutdown);
  rooms.add("cutComms2expl2"_room, explosion);
  rooms.add("cutComms2expl3"_room, rumble);
  rooms.add("cutComms2expl4"_room, fall);
  describeTowerRooms(content.rooms);
}

}  // namespace vq
