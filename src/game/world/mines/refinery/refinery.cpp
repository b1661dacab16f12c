/*
 * Builds the rooms of the refinery mission, its locks and readings, the six-shot drone scene and
 * the mission's own definition. Each room has a builder function that addRefineryRooms registers
 * under the room's id, and exits name those same ids. Rooms influence one another through progress
 * keys: a switch, item or trigger sets a key in one room, and another room's builder reads it to
 * choose exits, pictures and lamps. Most such choices are made while a room is being built, so a
 * change made elsewhere appears on the next entry. The mission definition ties the keys together:
 * it starts the drone scene and gives the closing trigger once the three processors are read.
 */
#include "game/world/mines/refinery/refinery.h"

#include <utility>

#include "game/core/depths.h"
#include "game/core/scenery.h"
#include "game/dialogue/item.h"
#include "game/dialogue/named_talks.h"
#include "game/dialogue/scan_item.h"
#include "game/dialogue/trigger.h"
#include "game/player/doors.h"
#include "game/player/switch.h"
#include "game/presentation/markers.h"
#include "game/presentation/particles.h"
#include "game/presentation/props.h"
#include "game/presentation/sound/room_sound.h"
#include "game/presentation/weather.h"
#include "game/save/checkpoint.h"
#include "game/story/director.h"
#include "game/story/goals.h"
#include "game/story/watcher.h"
#include "game/world/furnishing.h"
#include "game/world/landing.h"
#include "game/world/mines/lamps.h"

namespace vq {
namespace {

using enum AiEmote;
using namespace mines;
// Passed to objGUIshadow. The underground value reaches most rooms through indoors(); the hatch
// and excavation chambers add it themselves, because they set up their sound differently.
constexpr int undergroundShadow = 4;
constexpr int yardShadow = 6;

// Pulses between 16 by 16 and 32 by 32. The next lamp has the same values plus flicker, so a
// change to one usually belongs in both.
constexpr Glow redLamp{.size = {16, 16}, .a1 = 0.75, .colourTint = Tint::pink, .pulseTo = Vec{32, 32}};
constexpr Glow dyingRedLamp{
    .size = {16, 16}, .a1 = 0.75, .colourTint = Tint::pink, .pulseTo = Vec{32, 32}, .flicker = true};
constexpr Glow screenLight{.size = {64, 40}, .a1 = 0.3, .colourTint = Tint::teal};

/// The refinery's theme, under the hum of the plant. `music` is a share of the music's volume.
objSoundBGM& indoors(RoomSetup& room, double music = 1) {
  // Adds the shadow as well as the music, so a room that calls this must not add a second one. The
  // returned sound object lets the caller chain its own ambient loop onto the theme.
  room.add<objGUIshadow>(undergroundShadow);
  return room.add<objSoundBGM>().theme("sndBGMcaves2"_snd, music);
}

/// What lies low enough to be walked round, and is drawn under the player.
template <typename Thing>
Thing& onFloor(Thing& thing) {
  // Overrides the depth of a thing that has already been placed and hands the same thing back, so
  // it can be wrapped straight around a call such as glinting().
  thing.noDepth = true;
  thing.depth = depths::groundSplash;
  return thing;
}

/// A spare for the drone, which says whether the other one is still to find.
void dronePart(RoomSetup& room, Where where, Key key, Key other, Sprite sprite) {
  // Both parts name the same counter, cav2_droneParts, which droneTalk reads to learn how many
  // have been found. The two calls pass the same pair of keys in opposite order; a mismatch would
  // make a part report wrongly on its twin.
  item(room, where,
       {.globSet = key,
        .sprite = sprite,
        .first =
            [other](Talk& talk) {
              // The other key is captured by value because the script runs long after this
              // function has returned. Example: the arm taken first gives pages 0 and 1, and the
              // cell taken afterwards finds the arm done and gives 0 and 2.
              talk.pages({0, talk.done(other) ? 2 : 1});
            },
        .takeMe = true,
        .trackCount = "cav2_droneParts"_key,
        .animated = true});
}

/// One of the three readings that the mission wants. The last page of a first reading depends on
/// what the player has already read.
void processor(RoomSetup& room, Where where, Key key, Sprite sprite, Script first) {
  // The first script differs from chamber to chamber, while the repeat reading is the same for all
  // three. The goal check in mission() counts these keys, so a new processor would have to be
  // added there too.
  item(room, where,
       {.globSet = key, .sprite = sprite, .first = std::move(first), .again = page(0, 3), .animated = true});
}

void yard(RoomSetup& room) {
  // The corridors and chambers further in start this loop. The yard and the entrance hall both
  // stop it by name, so it does not follow the player out.
  room.add<objSoundStop>().stop("sndCavesAmbientSfx2"_snd);
  // The arrival, the way in and the closing talk are handed over together. The closing key,
  // cav2_tr10, is separate from cav2_trDone, which marks the mission itself as done.
  landing(room, {.intro = {.globSet = "cav2_tr1"_key},
                 .wayIn = Doorway{Way::back, {"caves2entrance"_room, {320, 136}}, "txt_cav2_dr0"_txt},
                 .closing = TriggerSettings{.globSet = "cav2_tr10"_key}})
      .theme("sndBGMcaves2"_snd);
  // The yard does not go through indoors(), so its theme comes from the landing and its shadow is
  // added here, with the yard's own value.
  room.add<objGUIshadow>(yardShadow);
  glow(room, "stack-lamp-1", redLamp);
  glow(room, "stack-lamp-2", redLamp);
  glow(room, "stack-lamp-3", dyingRedLamp);
  glow(room, "dock-lamp", sodiumLamp);
  for (const char* puddle : {"splash-1", "splash-2"}) room.place<objRainSplash2>(puddle);
}

void entranceHall(RoomSetup& room) {
  indoors(room).loop({.useSound = "sndRainRoof01"_snd, .vol = 0.3, .thisRoomSFX = true});
  room.add<objSoundStop>().stop("sndCavesAmbientSfx2"_snd);
  // Held until cav2_trDone is set, which happens through the goal check in mission(). The arrival
  // point 154,138 is also the mission's wayOut, so the two should move together.
  lockExit(
      room, "way-out", {Way::front, {"caves2start"_room, {154, 138}}, "txt_cav2_dr0e"_txt},
      {.triggerLock = "cav2_trDone"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_cav2_dr0e_lck1"_txt});
  // A destination is either a point or the name of a place in the target room. Here it is the
  // corridor's own "way-out", so renaming that place means changing this line as well.
  openExit(room, "corridor", {Way::right, {"caves21F02"_room, "way-out"}, "txt_cav2_dr2"_txt});
  // The lift sealed itself, and nothing in the refinery unseals it.
  lockExit(room, "lift", {Way::back, {"caves22F00"_room, {364, 136}}, "txt_cav2_dr8"_txt},
           {.toUnlockMe = "cav2_dr8"_key, .pg1 = "txt_cav2_dr8_lck1"_txt});
  glow(room, "lamp-1", sodiumLamp);
  glow(room, "lamp-2", sodiumLamp);
  glow(room, "lift-lamp", {.size = {16, 16}, .a1 = 0.7, .colourTint = Tint::pink});
  room.place<objDust1>("dust");
}

void processingCorridor(RoomSetup& room) {
  // Read once for the whole builder, so the door, the warnings, the second lamp and the glow
  // cannot disagree. The cable is plugged in two floors down, so by the time the player is back
  // here the room has been built anew.
  const bool steam = !room.done("cav2_steamCable"_key);
  indoors(room).loop({.useSound = "sndCavesAmbientSfx2"_snd, .vol = 0.5});
  openExit(room, "way-out", {Way::left, {"caves2entrance"_room, {424, 136}}, "txt_cav2_drEnt"_txt});
  openExit(room, "connecting", {Way::right, {"caves21F03"_room, {124, 136}}, "txt_cav2_dr3"_txt});
  // One door with two possible places: behind the steam, or clear of it. The lock uses the same
  // key as `steam`, so the place called "separation-steam" is the locked one and "separation" the
  // open one.
  lockExit(
      room, steam ? "separation-steam" : "separation",
      {Way::back, {"caves2sepRoom"_room, {312, 178}}, "txt_cav2_drSep"_txt},
      {.toUnlockMe = "cav2_steamCable"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_cav2_drSep_lck1"_txt});
  // The code alone is not enough: until the control room's terminal has been touched the door is
  // not ready and gives its hint. Touched is asked here, not done, unlike the control room's own
  // door, which waits for a finished trigger.
  passwordExit(room, "conversion", {Way::back, {"caves2conRoom"_room, {312, 182}}, "txt_cav2_drCon"_txt},
               {.globSet = "cav2_drCon"_key,
                .pwLock = room.game.passcodes.cav2pass01,
                .notReady = !room.touched("cav2_terminal01"_key),
                .hint = "txt_cav2_drCon_lck0"_txt});
  // Opened by the reading in the conversion chamber, so conversion comes before treatment.
  // Separation depends on the cable instead and can be read before, between or after them.
  lockExit(room, "treatment", {Way::back, {"caves2treatRoom"_room, {312, 178}}, "txt_cav2_drTreat"_txt},
           {.toUnlockMe = "cav2_process02"_key,
            .lockLabel = LockLabel::locked,
            .pg1 = "txt_cav2_drTreat_lck1"_txt});
  trigger(room, "middle", {.globSet = "cav2_tr8"_key});
  // The same controller is added in maintenance control. Which of the two rooms actually steams is
  // decided by their entries in describeRefineryRooms, both keyed to the cable.
  room.add<objCTRLSteam>();
  room.show("steam-warnings", steam);
  room.show("separation-clear", !steam);
  room.show("treatment-clear", room.done("cav2_process02"_key));
  glow(room, "lamp-1", sodiumLamp);
  glow(room, "lamp-2", steam ? failingLamp : sodiumLamp);
  glow(room, "lamp-3", sodiumLamp);
  if (steam) glow(room, "steam-glow", {.size = {120, 72}, .a1 = 0.25, .colourTint = Tint::white});
}

void connectingCorridor(RoomSetup& room) {
  indoors(room).loop({.useSound = "sndCavesAmbientSfx2"_snd, .vol = 0.6});
  openExit(room, "way-out", {Way::left, {"caves21F02"_room, "connecting"}, "txt_cav2_dr2"_txt});
  // The ladder's two ends carry the same place name, "ladder", in both rooms, so each exit arrives
  // at the other. The last value picks the door used for the passage, and it differs between the
  // way down and the way up.
  openExit(room, "ladder",
           {Way::back, {"caves22F01"_room, "ladder"}, "txt_cav2_drL1"_txt, "doorLadderDown"_room});
  dronePart(room, "arm", "cav2_droneParts01"_key, "cav2_droneParts02"_key, "sprCav2droneArm"_spr);
  glow(room, "chime-lamp", chimeGlow);
  glow(room, "ladder-lamp", {.size = {24, 24}, .a1 = 0.5, .colourTint = Tint::blue});
}

void controlCorridor(RoomSetup& room) {
  indoors(room).loop({.useSound = "sndCavesAmbientSfx2"_snd, .vol = 0.6});
  openExit(room, "ladder",
           {Way::back, {"caves21F03"_room, "ladder"}, "txt_cav2_drL2"_txt, "doorLadderComms"_room});
  openExit(room, "maintenance", {Way::right, {"caves22F02"_room, {124, 136}}, "txt_cav2_dr5"_txt});
  // Not ready before cav2_tr9, the trigger at the threshold of the hatch chamber. The player
  // therefore has to go down to the bottom floor and return, even if the code is already known.
  passwordExit(room, "control", {Way::left, {"caves22F00"_room, {428, 136}}, "txt_cav2_drl1"_txt},
               {.globSet = "cav2_drl1"_key,
                .pwLock = room.game.passcodes.cav2pass02,
                .notReady = !room.done("cav2_tr9"_key),
                .hint = "txt_cav2_drl1_lck0"_txt,
                .pg1 = "txt_cav2_drl1_lck1"_txt});
  // Does not stop the player. The trigger in the lower service corridor later picks its page by
  // whether this one is done.
  trigger(room, "middle", {.globSet = "cav2_tr3"_key, .stopPlayer = false});
  glow(room, "keypad", {.size = {20, 20}, .a1 = 0.6, .colourTint = Tint::teal, .pulseTo = Vec{28, 28}});
  glow(room, "wash-1", {.size = {96, 56}, .a1 = 0.25, .colourTint = Tint::teal});
  glow(room, "wash-2", {.size = {96, 56}, .a1 = 0.25, .colourTint = Tint::teal});
}

void terminalReading(Talk& talk) {
  // Without the data card from the excavation chamber there is only page 0, and the return keeps
  // the log from following it. With the card the whole log runs, pages 1 to 7. The repeat reading
  // set up in controlRoom starts at page 8 and then gives 3, 4, 6 and 7 of that log.
  if (!talk.done("cav2_dataCard01"_key)) {
    talk.pages({0});
    return;
  }
  talk.pages({1, 2, 3, 4, 5, 6, 7});
}

void controlRoom(RoomSetup& room) {
  indoors(room, 0.6).loop(
      {.useSound = "sndGenericTerminalAmbientLoop2"_snd, .vol = 0.35, .thisRoomSFX = true});
  // The control room is also the mission's midpoint, which resumes at 364,136. That point is
  // written again in mission() and in the lift's exit, so moving the floor here affects all of
  // them.
  room.add<objCTRLcheckpoint>();
  trigger(room, "resume", objTrigLoadRemind);
  openExit(room, "way-out", {Way::right, {"caves22F01"_room, "control"}, "txt_cav2_dr1"_txt});
  // Sets the key that maintenanceCorridor reads for its door, its alarm screen and its two lights.
  // Nothing in this room changes apart from the switch's own picture.
  switchAt(room, "interlock",
           {.globSet = "cav2_controlSwitch"_key,
            .sprOrig = "sprCav2interlock"_spr,
            .sprOK = "sprCav2interlockOn"_spr,
            .animateMe = true,
            .useSound = "sndDoorLock_open"_snd});
  item(room, "terminal",
       {.globSet = "cav2_terminal01"_key,
        .sprite = "sprCav2terminal"_spr,
        .first = terminalReading,
        .again = pages({8, 3, 4, 6, 7}),
        .allowItem = "cav2_dataCard01"_key,
        .useSound = "sndColB1termYes"_snd,
        .refusalSound = "sndColB1termNo"_snd,
        .againSound = "sndColB1termYes"_snd,
        .animated = true});
  // Page 0 is followed by 1 or 2, depending on a body found outside the refinery. No key of this
  // mission affects the choice.
  glinting(room, "ren",
           {.globSet = "cav2_renBody"_key,
            .sprite = "sprCav2renBody"_spr,
            .find = Find::bodyItem,
            .first =
                [](Talk& talk) {
                  talk.pages({0, talk.done("agr_zeduBody"_key) ? 1 : 2}).ask().block(2);
                },
            .emotes = {{curious, sad, hmmm}}});
  glow(room, "board", {.size = {160, 56}, .a1 = 0.2, .colourTint = Tint::blue});
  glow(room, "screen", screenLight);
}

void maintenanceCorridor(RoomSetup& room) {
  // The same key drives the screen, the glows and the lock on the door, so the teal light and the
  // OK screen appear exactly when the door can be opened.
  const bool freed = room.done("cav2_controlSwitch"_key);
  indoors(room).loop({.useSound = "sndCavesAmbientSfx2"_snd, .vol = 0.6});
  openExit(room, "way-out", {Way::left, {"caves22F01"_room, "maintenance"}, "txt_cav2_dr1"_txt});
  lockExit(room, "maintenance", {Way::back, {"caves2maint"_room, "way-out"}, "txt_cav2_drMaint"_txt},
           {.toUnlockMe = "cav2_controlSwitch"_key, .pg1 = "txt_cav2_drMaint_lck1"_txt});
  openExit(room, "tube", {Way::right, {"caves23Ftube"_room, "car"}, "txt_cav2_drT3"_txt});
  room.place<objParAnim>("alarm-screen", freed ? "sprCav22FscreenOKAnim"_spr : "sprCav22FscreenAnim"_spr);
  glow(room, "alarm-glow", {.size = {72, 48}, .a1 = 0.35, .colourTint = freed ? Tint::teal : Tint::pink});
  glow(room, "door-lamp", {.size = {16, 16}, .a1 = 0.6, .colourTint = freed ? Tint::teal : Tint::pink});
}

/// The manifold's cable where it lies on the floor between Bill's lap and the manifold: to its loose end
/// while it is out, and up into the socket as soon as it is plugged in.
class objCav2cable : public Scenery {
 public:
  // Drawn at the same depth as the things passed through onFloor, so the player walks over the
  // cable. It starts out loose, and check() corrects that if the cable is already in.
  explicit objCav2cable(Game& owner) : Scenery(owner, "sprCav2cableLoose"_spr) {
    noDepth = true;
    depth = depths::groundSplash;
  }

  // Checked on creation, so that a room entered after the plugging does not show the loose cable
  // first, and again at every step, because the plugging happens while the player stands in this
  // room.
  void create() override { check(); }
  void beginStep() override { check(); }

 private:
  void check() {
    // Works in one direction only: once the plugged picture is set, nothing here puts the loose
    // one back. Repeating the assignment at each step changes nothing.
    if (progress.done("cav2_steamCable"_key)) sprite = "sprCav2cablePlugged"_spr;
  }
};

void maintenanceControl(RoomSetup& room) {
  indoors(room).loop({.useSound = "sndCavesAmbientSfx2"_snd, .vol = 0.5});
  openExit(room, "way-out", {Way::front, {"caves22F02"_room, "maintenance"}, "txt_cav2_dr5"_txt});
  // Plugging in the cable sets cav2_steamCable, which has three effects: the cable on the floor
  // changes at once, the steam moves from the processing corridor to this room, and the separation
  // chamber unlocks.
  switchAt(room, "manifold",
           {.globSet = "cav2_steamCable"_key,
            .sprOrig = "sprCav2maintTube_closed"_spr,
            .sprOK = "sprCav2maintTube_open"_spr,
            .animateMe = true,
            .useSound = "sndConduitConnect"_snd,
            .table = "obj_cav2_steamCable"_txt});
  room.place<objCav2cable>("cable");
  glinting(room, "bill",
           {.globSet = "cav2_billBody"_key, .sprite = "sprCav2billBody"_spr, .find = Find::bodyItem});
  room.add<objCTRLSteam>();
  glow(room, "work-lamp", sodiumLamp);
  glow(room, "gauge", {.size = {16, 16}, .a1 = 0.5, .colourTint = Tint::amber});
}

void tubeAccess(RoomSetup& room) {
  indoors(room).loop({.useSound = "sndCavesAmbientSfx2"_snd, .vol = 0.7});
  // The tube's exit in the maintenance corridor arrives at this same "car" place, so the two rooms
  // lead to each other by name. The corridor below arrives at a fixed point instead.
  openExit(room, "car", {Way::back, {"caves22F02"_room, "tube"}, "txt_cav2_drT2"_txt});
  openExit(room, "way-on", {Way::left, {"caves23F01"_room, "tube"}, "txt_cav2_dr7"_txt});
  glow(room, "shaft", {.size = {40, 120}, .a1 = 0.35, .colourTint = Tint::blue});
  glow(room, "platform-lamp", sodiumLamp);
}

void lowerServiceCorridor(RoomSetup& room) {
  indoors(room, 0.8).loop({.useSound = "sndCavesAmbientSfx2"_snd, .vol = 0.8});
  openExit(room, "tube", {Way::right, {"caves23Ftube"_room, {124, 136}}, "txt_cav2_drT3"_txt});
  openExit(room, "sub-t", {Way::left, {"caves23F00"_room, {436, 150}}, "txt_cav2_drl2"_txt});
  // Page 0 if the trigger in the control corridor has been done, page 1 if it has not.
  trigger(room, "middle", {.globSet = "cav2_tr4"_key, .first = [](Talk& talk) {
                             talk.pages({talk.done("cav2_tr3"_key) ? 0 : 1});
                           }});
  dronePart(room, "cell", "cav2_droneParts02"_key, "cav2_droneParts01"_key, "sprCav2droneCell"_spr);
  glow(room, "red-1", {.size = {48, 32}, .a1 = 0.4, .colourTint = Tint::pink});
  glow(room, "red-2", {.size = {48, 32}, .a1 = 0.4, .colourTint = Tint::pink, .flicker = true});
  glow(room, "red-3", {.size = {48, 32}, .a1 = 0.4, .colourTint = Tint::pink});
}

void subTAccess(RoomSetup& room) {
  indoors(room, 0.6).loop({.useSound = "sndCavesAmbientSfx2"_snd, .vol = 0.9});
  openExit(room, "way-out", {Way::right, {"caves23F01"_room, "sub-t"}, "txt_cav2_dr7"_txt});
  openExit(room, "hatch",
           {Way::front, {"caves24F01"_room, "hatch"}, "txt_cav2_drl3d"_txt, "doorHatch1"_room});
  // The camp lies on the ground, so it is lowered after being placed; the player is then drawn
  // over it.
  onFloor(glinting(room, "camp", {.globSet = "cav2_camp01"_key, .sprite = "sprCav2camp"_spr}));
  glow(room, "lantern", {.size = {64, 44}, .a1 = 0.45, .colourTint = Tint::amber, .flicker = true});
  glow(room, "hatch-lamp", {.size = {24, 24}, .a1 = 0.5, .colourTint = Tint::pink});
}

/// Four pages while a part is missing or both are; with both, the last page asks.
void droneTalk(Talk& talk) {
  // The count is kept by the two droneParts items. None found gives pages 0 and 1, one gives 2 and
  // 1, and two fall through to the default: page 3 with a yes or no answer. A third part would
  // need its own case, or the drone would ask too early.
  switch (talk.game.progress["cav2_droneParts"_key]) {
    case 0: talk.pages({0, 1}); break;
    case 1: talk.pages({2, 1}); break;
    default: talk.pages({3}).offer({"txt_gen_yes1"_txt, "txt_gen_no1"_txt});
  }
}

void hatchChamber(RoomSetup& room) {
  // Decides the exit's place, the rubble, the opened wall and the trigger after the blast. The
  // last shot of the drone scene sets this key before it cuts back, so the chamber is rebuilt in
  // its cleared state.
  const bool blasted = room.done("cav2_droneCutscene"_key);
  room.add<objGUIshadow>(undergroundShadow);
  // Sets up its sound without indoors(), because here the theme is held at zero on the music
  // channel and only the ambient loop is heard. The excavation chamber does the same with the
  // music at 0.4.
  room.add<objSoundBGM>().loop({.useSound = "sndCavesAmbientSfx2"_snd, .thisRoomSFX = true});
  room.add<objSoundStop>().stop("sndSeismicRumble2"_snd, StopFade::twoSeconds);
  room.add<objSoundVol>().hold({.useSound = "sndBGMcaves2"_snd, .vol = 0, .channel = Channel::music});

  openExit(room, "hatch",
           {Way::back, {"caves23F00"_room, {96, 136}}, "txt_cav2_drl3u"_txt, "doorHatch1"_room});
  // The lock and the choice of place share one key, so the exit at the rubble is locked and the
  // one named "excavation" is open. The excavation chamber returns to "excavation", a name that is
  // right because that room can only be reached after the blast.
  lockExit(room, blasted ? "excavation" : "rubble-face",
           {Way::right, {"caves24F02"_room, {74, 200}}, "txt_cav2_drL42"_txt, "doorRubble"_room},
           {.toUnlockMe = "cav2_droneCutscene"_key,
            .lockLabel = LockLabel::plain,
            .pg1 = "txt_cav2_drL42_lck1"_txt});
  // This trigger is what makes the control room's door ready, two floors up.
  trigger(room, "threshold", {.globSet = "cav2_tr9"_key});
  room.add<objCTRLcutscene>();
  // The drone is left out of the room once its key has been touched, so it is gone when the scene
  // leads back here. Both pictures are the same, since the change is shown by the scene and not by
  // the switch. The mission's watch on this key starts that scene.
  if (!room.touched("cav2_brokenDrone"_key))
    switchAt(room, "drone",
             {.globSet = "cav2_brokenDrone"_key,
              .sprOrig = "sprCav2brokenDrone"_spr,
              .sprOK = "sprCav2brokenDrone"_spr,
              .first = droneTalk});
  glinting(room, "debris",
           {.globSet = "cav2_debris01"_key, .sprite = "sprCav2debris"_spr, .again = page(1, 1)});
  onFloor(glinting(room, "tools", {.globSet = "cav2_tools01"_key, .sprite = "sprCav2tools"_spr}));
  room.show("cave-in", !blasted);
  room.show("blasted", blasted);
  if (blasted) trigger(room, "after-blast", objTrigCav2tr7);

  glow(room, "pool", {.size = {140, 90}, .a1 = 0.3, .colourTint = Tint::blue});
  glow(room, "hatch-lamp", {.size = {24, 24}, .a1 = 0.5, .colourTint = Tint::pink});
  room.place<objRubbleFall01>("loose-roof");
  room.place<objDust1>("dust");
}

void excavationChamber(RoomSetup& room) {
  room.add<objGUIshadow>(undergroundShadow);
  room.add<objSoundBGM>().loop({.useSound = "sndCavesAmbientSfx2"_snd, .thisRoomSFX = true});
  room.add<objSoundVol>().hold({.useSound = "sndBGMcaves2"_snd, .vol = 0.4, .channel = Channel::music});
  openExit(room, "way-out",
           {Way::left, {"caves24F01"_room, "excavation"}, "txt_cav2_drL41"_txt, "doorRubble"_room});
  // Taking the card is what opens the full log at the control room's terminal. It opens no door,
  // so the chambers can be finished without it.
  item(room, "card",
       {.globSet = "cav2_dataCard01"_key, .sprite = "sprCav2dataCard"_spr, .takeMe = true, .animated = true});
  glinting(room, "notes", {.globSet = "cav2_voziNotes01"_key, .sprite = "sprCav2voziNotes"_spr});
  glow(room, "seam-1", chimeGlow);
  glow(room, "seam-2", chimeGlow);
  glow(room, "lamp", failingLamp);
  room.place<objRubbleFall02>("loose-roof");
}

void separationChamber(RoomSetup& room) {
  indoors(room, 0.7).loop({.useSound = "sndCavesAmbientSfx2"_snd, .vol = 0.4});
  openExit(room, "way-out", {Way::front, {"caves21F02"_room, {256, 140}}, "txt_cav2_dr2"_txt});
  // Separation and conversion can be read in either order, and each script looks at the other's
  // key. Separation read first gives 0, 1, 3, 4 here and then 0, 1, 2, 3 in conversion; conversion
  // read first gives 0, 1, 2, 4, 5 there and then 0, 1, 2 here.
  processor(room, "processor", "cav2_process01"_key, "sprCav2processor01"_spr, [](Talk& talk) {
    talk.done("cav2_process02"_key) ? talk.pages({0, 1, 2}) : talk.pages({0, 1, 3, 4});
  });
  glow(room, "bath", {.size = {160, 60}, .a1 = 0.3, .colourTint = Tint::blue, .pulseTo = Vec{176, 66}});
  glow(room, "lamp", {.size = {40, 28}, .a1 = 0.4, .colourTint = Tint::blue});
}

void conversionChamber(RoomSetup& room) {
  indoors(room, 0.7).loop({.useSound = "sndCavesAmbientSfx2"_snd, .vol = 0.4});
  openExit(room, "way-out", {Way::front, {"caves21F02"_room, {324, 140}}, "txt_cav2_dr2"_txt});
  // Besides counting towards the mission, this reading unlocks the treatment chamber in the
  // corridor outside.
  processor(room, "processor", "cav2_process02"_key, "sprCav2processor02"_spr, [](Talk& talk) {
    talk.done("cav2_process01"_key) ? talk.pages({0, 1, 2, 3}) : talk.pages({0, 1, 2, 4, 5});
  });
  glinting(room, "hana",
           {.globSet = "cav2_hanaBody"_key,
            .sprite = "sprCav2hanaBody"_spr,
            .find = Find::bodyItem,
            .first =
                [](Talk& talk) {
                  talk.pages({0, 1}).ask().block(2);
                },
            .emotes = {{hmmm, dontUnderstand, sad}}});
  glow(room, "racks-1", {.size = {96, 48}, .a1 = 0.3, .colourTint = Tint::amber});
  glow(room, "racks-2", {.size = {96, 48}, .a1 = 0.3, .colourTint = Tint::amber});
}

void treatmentChamber(RoomSetup& room) {
  indoors(room, 0.7).loop({.useSound = "sndCavesAmbientSfx2"_snd, .vol = 0.4});
  openExit(room, "way-out", {Way::front, {"caves21F02"_room, {392, 140}}, "txt_cav2_dr2"_txt});
  // Page 3 is added only if Bill's body, in maintenance control, has been found. By the time this
  // chamber opens, the conversion reading is certain, so it needs no test.
  processor(room, "processor", "cav2_process03"_key, "sprCav2processor03"_spr, [](Talk& talk) {
    talk.done("cav2_billBody"_key) ? talk.pages({0, 1, 2, 3}) : talk.pages({0, 1, 2});
  });
  // An extra: its key is not among the three that the goal check asks for.
  item(room, "bench-arm",
       {.globSet = "cav2_process03bot"_key,
        .sprite = "sprCav2benchArm"_spr,
        .again = page(1, 1),
        .animated = true});
  glow(room, "lamp-1", {.size = {56, 36}, .a1 = 0.45, .colourTint = Tint::white});
  glow(room, "lamp-2", {.size = {56, 36}, .a1 = 0.45, .colourTint = Tint::white});
}

// The drone: mended, picked up, awake, and gone, taking the rubble with it. Each shot cuts to the next.

constexpr Ticks shot = 30_ticks;

Director& droneShot(RoomSetup& room, Sprite picture, Room next) {
  // Takes away control, shows one picture and cuts to the next room after 30 ticks. Returning the
  // director lets a shot add its sounds; the six shots together make 180 ticks of picture.
  return scene(room).blocksControl().shows(picture).cutAt(shot, next);
}

void droneMended(RoomSetup& room) {
  // The second strike is set to `shot`, the same tick as the cut, so it moves with the cut if the
  // length of a shot is changed.
  droneShot(room, "sprCutCav2drone01"_spr, "cutCav2drone02"_room)
      .sound(15_ticks, "sndCaves2DroneFix"_snd)
      .sound(shot, "sndCaves2DroneFix"_snd);
}

void droneLifted(RoomSetup& room) {
  droneShot(room, "sprCutCav2drone02"_spr, "cutCav2drone03"_room).sound(1_ticks, "sndCaves2DronePickUp"_snd);
}

void droneWakes(RoomSetup& room) {
  droneShot(room, "sprCutCav2drone03"_spr, "cutCav2drone04"_room).sound(10_ticks, "sndCaves2DroneEye"_snd);
}

void droneSetsOff(RoomSetup& room) { droneShot(room, "sprCutCav2drone04"_spr, "cutCav2drone05"_room); }

void droneDigsIn(RoomSetup& room) { droneShot(room, "sprCutCav2drone05"_spr, "cutCav2drone06"_room); }

void droneGoesUp(RoomSetup& room) {
  // Recorded at once, so that the chamber that the cut leads back to is already cleared.
  room.progress.set("cav2_droneCutscene"_key);
  // Written out in full because this shot differs from droneShot: its picture plays once, and the
  // cut leads to a stored return point in the hatch chamber and gives control back, with the
  // player facing right.
  scene(room)
      .blocksControl()
      .shows("sprCutCav2drone06"_spr, playOnce)
      .sound(5_ticks, "sndCaves2DroneExplosion"_snd)
      .cutAt(shot, {"caves24F01"_room, room.state.returnPoint.point})
      .backToPlay(Way::right);
}

}  // namespace

namespace {

MissionDef mission() {
  return {
      .mission = {Site::mines, 1},
      .start = {"caves2start"_room, {290, 190}},
      .missionCP2 = "caves22F00"_room,
      .missionAudio = SoundGroup::refinery,
      .doneKey = "cav2_trDone"_key,
      .date = "dateVozi02_00"_room,
      .wayOut = Destination{"caves2start"_room, {154, 138}},
      .reminder = "load_trCaves2"_key,
      .occasion = {7},
      .goals =
          [](GoalCheck& check) {
            // Needs both conditions: the player stands in one of the three chambers, and all three
            // readings are done, in whatever order. As treatment waits for conversion, the reading
            // that completes the set is either separation or treatment.
            if (check.in({"caves2treatRoom"_room, "caves2sepRoom"_room, "caves2conRoom"_room}) &&
                check.done({"cav2_process01"_key, "cav2_process02"_key, "cav2_process03"_key}))
              check.give(objTrigDoneCav2, "cav2_trDone"_key);
          },
      .triggers =
          {
              {objTrigCav2tr7,
               [](Game&) {
                 // Belongs to the trigger that hatchChamber places at "after-blast". The rubble
                 // effect spans x from 300 to 400.
                 return one({.globSet = "cav2_tr7"_key,
                             .emotes = {{excellent, happy, ohNo}},
                             .killIf = "cav2_droneCutscene"_key,
                             .fxShake = true,
                             .fxRubble = RubbleSpan{.fxX1 = 300, .fxX2 = 400}});
               }},
              {objTrigDoneCav2, [](Game&) { return missionDone("cav2_trDone"_key); }},
          },
      .midPoints = {{.rooms = {"caves22F00"_room}, .resume = {"caves22F00"_room, {364, 136}}}},
      .watches = {{.room = "caves24F01"_room,
                   .trigger = "cav2_brokenDrone"_key,
                   .seen = "cav2_droneCutscene"_key,
                   .scene = "cutCav2drone01"_room,
                   .arrivesAtEntrance = true}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the refinery's rooms.
void describeRefineryRooms(Rooms& rooms) {
  // The only one of these rooms given rain and clouds.
  rooms.describe("caves2start"_room, {.weather = Weather::rain, .clouds = true});
  // The flash is held for 7 ticks, applies from the end of the drone scene, and is over once the
  // trigger after the blast has been touched. Coming back to the chamber later therefore does not
  // repeat it.
  rooms.describe("caves24F01"_room, {.bigFlashHold = 7_ticks,
                                     .bigFlashAfter = "cav2_droneCutscene"_key,
                                     .bigFlashUntilTouched = "cav2_tr7"_key,
                                     .mufflesRubble = true});
  rooms.describe("caves24F02"_room, {.mufflesRubble = true});
  // This entry and the one for maintenance control use the same key in opposite senses: the bursts
  // stop here when the vent starts there, so plugging in the cable seems to move the steam.
  rooms.describe("caves21F02"_room, {.steamStopsOnceDone = "cav2_steamCable"_key,
                                     .steamBursts = {{228, 128, 22, 0}, {275, 128, 5, 0}}});
  rooms.describe("caves2maint"_room,
                 {.steamStartsOnceDone = "cav2_steamCable"_key, .steamVent = rt::Rect{364, 137, 10, 10}});
}

}  // namespace

void addRefineryRooms(Content& content) {
  // The mission goes in first, since the room list used below is what addMission returns. An id
  // registered here has to match the one used by the exits, the cuts and the mission definition.
  Rooms& rooms = addMission(content, mission());
  rooms.add("caves2start"_room, yard);
  rooms.add("caves2entrance"_room, entranceHall);
  rooms.add("caves21F02"_room, processingCorridor);
  rooms.add("caves21F03"_room, connectingCorridor);
  rooms.add("caves22F01"_room, controlCorridor);
  rooms.add("caves22F00"_room, controlRoom);
  rooms.add("caves22F02"_room, maintenanceCorridor);
  rooms.add("caves2maint"_room, maintenanceControl);
  rooms.add("caves23Ftube"_room, tubeAccess);
  rooms.add("caves23F01"_room, lowerServiceCorridor);
  rooms.add("caves23F00"_room, subTAccess);
  rooms.add("caves24F01"_room, hatchChamber);
  rooms.add("caves24F02"_room, excavationChamber);
  rooms.add("caves2sepRoom"_room, separationChamber);
  rooms.add("caves2conRoom"_room, conversionChamber);
  rooms.add("caves2treatRoom"_room, treatmentChamber);
  // No exit leads to these six. The mission's watch enters the first, and each of the others is
  // reached by the cut at the end of the one before.
  rooms.add("cutCav2drone01"_room, droneMended);
  rooms.add("cutCav2drone02"_room, droneLifted);
  rooms.add("cutCav2drone03"_room, droneWakes);
  rooms.add("cutCav2drone04"_room, droneSetsOff);
  rooms.add("cutCav2drone05"_room, droneDigsIn);
  rooms.add("cutCav2drone06"_room, droneGoesUp);
  describeRefineryRooms(content.rooms);
}

}  // namespace vq
