/*
 * Builds the relay hub, the third mission at the comms site, from the landing ground up to the
 * observation deck and down to the cooling caves. Each room function places its exits, things to
 * read, lamps and sounds, and reads progress keys to decide what is there on this visit. The keys
 * form a chain: the tool opens the hatch to the caves, the map found there readies the first code
 * door, and the binder beyond it readies the second. Behind the second door Radove's body starts
 * the last scene, after which the goals close the mission.
 */
#include "game/world/comms/hub/hub.h"

#include <algorithm>
#include <initializer_list>

#include "game/core/depths.h"
#include "game/core/scenery.h"
#include "game/dialogue/item.h"
#include "game/dialogue/named_talks.h"
#include "game/dialogue/scan_item.h"
#include "game/player/floor.h"
#include "game/player/lift.h"
#include "game/player/switch.h"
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

using enum AiEmote;

constexpr Colour beaconRed{242, 70, 70};
constexpr Colour meterGreen{96, 220, 120};
constexpr Colour caveBlue{80, 120, 220};
// Handed to objGUIshadow: the caves use this value, and the hub's indoor rooms use the one below.
constexpr int caveShadow = 4;
constexpr int indoorShadow = 1;

/// The way through every door of the hub.
constexpr Room hubDoor = "doorCommsAnim"_room;

/// Her novel's later chapters, which each know whether they are the first of them to be found.
constexpr Key laterChapters[] = {"com2_pages4"_key, "com3_pages5"_key, "com3_pages6"_key};

// Asks whether none of the other chapters has been touched. The chapter being read is skipped, or
// it could count against itself. For com3_pages5, a touched com3_pages6 gives false, while
// com3_pages5 alone gives true.
bool firstChapterFound(const Talk& talk, Key set) {
  return std::ranges::none_of(laterChapters, [&](Key other) { return other != set && talk.touched(other); });
}

// Both ends are included, so fromTo(2, 10) shows nine columns, one call to pages for each. A last
// column below the first shows nothing.
Script fromTo(int first, int last) {
  return [first, last](Talk& talk) {
    for (int column = first; column <= last; ++column) talk.pages({column});
  };
}

/// Something that reads the same every time.
void readable(RoomSetup& room, Where where, Key key, Sprite sprite = {}) {
  scanItem(room, where,
           {.globSet = key, .sprite = sprite, .again = [](Talk& talk) { talk.all(); }, .animated = true});
}

// The theme plays until Radove's scene has been seen, and is not started again after that.
void hubMusic(RoomSetup& room) {
  if (!room.done("com3_cutRadoveBody"_key)) room.add<objSoundBGM>().theme("sndBGMcomms3"_snd);
}

// Returns the sound object so that a caller can add more loops to it.
objSoundBGM& hum(RoomSetup& room, Sound sound, double volume) {
  return room.add<objSoundBGM>().loop({.useSound = sound, .vol = volume, .thisRoomSFX = true});
}

void landingGround(RoomSetup& room) {
  landing(room, {.intro = {.globSet = "com3_tr1"_key},
                 .introShows = "drum",
                 .wayIn = Doorway{Way::back, {"comms3D1"_room, {160, 144}}, "txt_com3_dr0"_txt, hubDoor},
                 .closing = TriggerSettings{.globSet = "com3_trOut"_key}});
  // Outdoors the hub's theme has to end, and so does the success music, which may still be playing
  // on the way out.
  room.add<objSoundStop>().stop("sndBGMcomms3"_snd).stop("sndBGMmissionSuccess"_snd);
  for (const char* puddle : {"splash-1", "splash-2", "splash-3"}) room.place<objRainSplash2>(puddle);
  // Each lamp swells from 16 to 32 in both directions and flickers; the beacon below swells in the
  // same way, from 12 to 24, but burns steadily.
  for (const char* lamp : {"lamp-1", "lamp-2"})
    glow(room, lamp,
         {.size = {16, 16}, .a1 = 0.75, .colourTint = beaconRed, .pulseTo = Vec{32, 32}, .flicker = true});
  glow(room, "beacon", {.size = {12, 12}, .a1 = 0.6, .colourTint = beaconRed, .pulseTo = Vec{24, 24}});
}

void cableHub(RoomSetup& room) {
  room.add<objGUIshadow>(indoorShadow);
  hubMusic(room);
  hum(room, "sndRainRoof01"_snd, 0.25);
  // Goes up only, and its partner on the shaft landing goes down only, so the two form one lift.
  lift(room, "lift", {.up = Arrival{"comms3D2"_room, {96, 112}}});
  // Locked until the mission's done key is set, which keeps the player inside until the last scene
  // is over.
  lockExit(
      room, "way-out", {Way::front, {"comms3start"_room, "way-in"}, "txt_com3_dr0e"_txt, hubDoor},
      {.triggerLock = "com3_trDone"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_com3_dr0e_lck1"_txt});
  openExit(room, "switching",
           {Way::right, {"comms3D1right"_room, {186, 186}}, "txt_com3_dr1Fr"_txt, hubDoor});
  trigger(room, "threshold", {.globSet = "com3_tr7"_key});
  readable(room, "column", "com3_cableColumn01"_key);
  thing(room, "drone", "com3_drone01"_key, "sprCom3drone01"_spr);
  readable(room, "workstation", "com3_workstation01"_key, "sprCom3workstation01"_spr);
  glow(room, "column-glow", {96, 96}, Tint::amber, 0.75);
  glow(room, "door-lamp", {64, 64}, Tint::amber, 0.5);
  room.place<objDust1>("dust");
}

/// The hatch in the switching room's floor: ajar on its seized bolt until we have been down.
class objCom3D1hatch : public objParAnim {
 public:
  // The picture is chosen once, when the object is made. com3_tr5 belongs to the arrival in the
  // caves, so the hatch is still open on the way down and is seen closed on coming back up.
  explicit objCom3D1hatch(Game& owner)
      : objParAnim(owner,
                   owner.progress.done("com3_tr5"_key) ? "sprCom3hatch"_spr : "sprCom3hatch_open"_spr) {
    noDepth = true;
    depth = depths::groundSplash;
  }
};

void switchingRoom(RoomSetup& room) {
  room.add<objGUIshadow>(indoorShadow);
  hum(room, "sndGenericTerminalAmbientLoop2"_snd, 0.2);
  openExit(room, "way-out", {Way::front, {"comms3D1"_room, {308, 130}}, "txt_com3_dr1F"_txt, hubDoor});
  // Decides only the label on the hatch. The lock itself tests the same key through toUnlockMe, so
  // label and lock agree.
  const bool toolTaken = room.done("com3_energyTool1"_key);
  // The tool that frees the bolt is taken in the monitoring room, so the caves come after a climb
  // to that floor. Without it the hatch shows the page at {1, 0}; using the tool shows {1, 1}.
  obstacleExit(room, "hatch",
               {Way::front,
                {"comms3Dbase01"_room, {132, 110}},
                toolTaken ? "txt_com3_drL1"_txt : "txt_com3_drL1a"_txt,
                "doorLadderDown"_room},
               {.toUnlockMe = "com3_energyTool1"_key,
                .myDS = "com3_hatch1"_key,
                .lockLabel = LockLabel::locked,
                .pg1 = {"obj_com3_hatch1"_txt, {1, 0}},
                .toolPage = {"obj_com3_hatch1"_txt, {1, 1}}});
  room.place<objCom3D1hatch>("hatch-picture");
  readable(room, "workstation", "com3_workstation02"_key, "sprCom3workstation02"_spr);
  glow(room, "door-lamp", {48, 48}, Tint::amber, 0.3);
  // The vapour goes together with the open hatch, as both wait for the first arrival in the caves.
  if (!room.done("com3_tr5"_key))
    glow(room, "vapour", {.size = {56, 28}, .a1 = 0.35, .colourTint = Tint::white, .pulseTo = Vec{64, 34}});
  room.place<objDust1>("dust");
}

void coolingCaves(RoomSetup& room) {
  room.add<objGUIshadow>(caveShadow);
  // The hub's theme is held at volume 0 here rather than stopped, and the caves' own ambience
  // plays in its place.
  room.add<objSoundVol>().hold({.useSound = "sndBGMcomms3"_snd, .vol = 0, .channel = Channel::music});
  room.add<objSoundBGM>().ambience("sndCavesAmbientSfx2"_snd);
  openExit(room, "ladder",
           {Way::back, {"comms3D1right"_room, {242, 200}}, "txt_com3_drL2"_txt, "doorLadderComms"_room});
  // Marks com3_tr5, which closes the hatch above, takes away its vapour and ties in with the
  // trigger at the foot of the ladder in the monitoring room.
  trigger(room, "arrival", objTrigCom3tr5);
  // Reading the map readies the code door in the security room, so this descent cannot be skipped.
  scanItem(room, "map",
           {.globSet = "com3_map01"_key,
            .sprite = "sprCom3map01"_spr,
            .again = [](Talk& talk) { talk.all(); },
            .emotes = {{hmmm, excellent, curious}}});
  readable(room, "books", "com3_books01"_key, "sprCom3books01"_spr);
  scanItem(room, "discarded",
           {.globSet = "com3_discBooks"_key, .sprite = "sprCom3discBooks"_spr, .emotes = {{happy, hmmm}}});
  glow(room, "work-lamp", {.size = {72, 72}, .a1 = 0.6, .colourTint = Tint::white});
  glow(room, "water", {.size = {160, 40}, .a1 = 0.3, .colourTint = caveBlue, .pulseTo = Vec{176, 44}});
  glow(room, "ledge", {96, 48}, caveBlue, 0.35);
}

void shaftLanding(RoomSetup& room) {
  room.add<objGUIshadow>(indoorShadow);
  hum(room, "sndRainRoof01"_snd, 0.35);
  // The lower end arrives at the spot named lift, so moving that spot in the cable hub moves the
  // arrival too.
  lift(room, "lift", {.down = Arrival{"comms3D1"_room, "lift"}});
  openExit(room, "stairs", {Way::back, {"comms3D3right"_room, "stairs-down"}, "txt_com3_dr3Fr"_txt, hubDoor});
  scanItem(room, "shaft", {.globSet = "com3_brokenElev"_key, .sprite = "sprCom3brokenElev"_spr});
  // The heap and the block under it go in as a pair, or the player would walk through the rubble
  // or bump into nothing. Both are left out on the first visit after the chapter here has been
  // found.
  if (!room.done("com3_pages5"_key)) {
    room.place<objBlock>("heap-footing");
    scanItem(room, "heap",
             {.globSet = "com3_rubble01"_key,
              .sprite = "sprCom3rubble01"_spr,
              .first =
                  [](Talk& talk) {
                    // Page 0 opens in either case; page 2 follows if the wires in the security
                    // room are connected, and page 1 if they are not.
                    talk.pages({0, talk.done("com3_term01"_key) ? 2 : 1});
                  },
              .again =
                  [](Talk& talk) {
                    // The same choice is made again on later readings, so the remark changes once
                    // the wires are connected, even for somebody who looked at the heap before.
                    talk.pages({0, talk.done("com3_term01"_key) ? 2 : 1});
                  }});
  }
  scanItem(room, "pages",
           {.globSet = "com3_pages5"_key,
            .sprite = "sprCom3pages5"_spr,
            .first =
                [](Talk& talk) {
                  // The opening depends on the order of finding: page 1 if this is the first of
                  // the later chapters, page 0 otherwise. The chapter proper, columns 2 to 10, is
                  // the same for both.
                  talk.pages({firstChapterFound(talk, "com3_pages5"_key) ? 1 : 0});
                  fromTo(2, 10)(talk);
                },
            .trackCount = "pagesFound"_key,
            .animated = true});
  glow(room, "cage-lamp", {56, 56}, Tint::white, 0.35);
  room.place<objDust1>("dust");
}

void monitoringRoom(RoomSetup& room) {
  room.add<objGUIshadow>(indoorShadow);
  hum(room, "sndGenericTerminalAmbientLoop2"_snd, 0.45);
  openExit(room, "stairs-down", {Way::front, {"comms3D2"_room, "stairs"}, "txt_com3_dr2F"_txt, hubDoor});
  openExit(room, "ladder",
           {Way::back, {"comms3D4right"_room, "ladder"}, "txt_com3_drL3"_txt, "doorLadderComms"_room});
  // This trigger and the one at the ladder's foot are named here and defined in the mission's
  // table of triggers below.
  trigger(room, "doorway", objTrigCom3tr4);
  trigger(room, "ladder-foot", objTrigCom3tr6);
  scanItem(room, "array",
           {.globSet = "com3_term02"_key,
            .sprite = "sprCom3term02"_spr,
            .emotes = {{happy, excellent, hmmm}, {hmmm, curious, happy}},
            .animated = true});
  // Taking this sets the key that the hatch in the switching room waits for.
  item(room, "tool", {.globSet = "com3_energyTool1"_key, .sprite = "sprCom3energyTool"_spr, .takeMe = true});
  readable(room, "terminal", "com3_terminal2"_key, "sprCom3terminal2"_spr);
  glow(room, "meters", {.size = {128, 56}, .a1 = 0.35, .colourTint = meterGreen, .pulseTo = Vec{136, 60}});
  glow(room, "door-lamp", {40, 40}, Tint::amber, 0.3);
}

void securityRoom(RoomSetup& room) {
  room.add<objGUIshadow>(indoorShadow);
  hum(room, "sndRainRoof01"_snd, 0.4);
  openExit(room, "ladder",
           {Way::front, {"comms3D3right"_room, {256, 106}}, "txt_com3_drL4"_txt, "doorLadderDown"_room});
  // Read on entry. The map is down in the caves, so by the time the player is back here the room
  // has been built again and the door knows about it.
  const bool ready = room.done("com3_map01"_key);
  // Until the map has been read, the lock is given jerkCode in place of com3pass01 and is marked
  // as not ready, so the door's true code is not in the lock at all before then.
  passwordExit(room, "door", {Way::back, {"comms3D4"_room, {216, 118}}, "txt_com3_dr4F"_txt, hubDoor},
               {.globSet = "com3_dr4F"_key,
                .pwLock = ready ? room.game.passcodes.com3pass01 : room.game.passcodes.jerkCode,
                .notReady = !ready,
                .hint = "txt_com3_dr4Fr_lck0"_txt,
                .pg1 = "txt_com3_dr4Fr_lck1"_txt});
  // Does more than light the panel: the same key changes what is said about the heap on the shaft
  // landing.
  switchAt(room, "wires",
           {.globSet = "com3_term01"_key,
            .sprOrig = "sprCom34DRwires"_spr,
            .sprOK = "sprCom34DRwires_on"_spr,
            .animateMe = true,
            .useSound = "sndConduitConnect"_snd,
            .noDepth = true});
  glow(room, "standby", {64, 64}, beaconRed, 0.4);
  // Tested while the room is being built, so these lights appear on the next visit after the wires
  // are connected.
  if (room.done("com3_term01"_key)) glow(room, "panel-lights", {40, 32}, meterGreen, 0.5);
}

void catwalk(RoomSetup& room) {
  room.add<objGUIshadow>(indoorShadow);
  // This room is also the mission's missionCP2 and its middle point, so its name has to stay the
  // same in all three places.
  room.add<objCTRLcheckpoint>();
  trigger(room, "resume", objTrigLoadRemind);
  hum(room, "sndRainRoof01"_snd, 0.6);
  openExit(room, "door", {Way::right, {"comms3D4right"_room, "door"}, "txt_com3_dr4Fr"_txt, hubDoor});
  openExit(room, "ladder",
           {Way::back, {"comms3D5"_room, "ladder"}, "txt_com3_drL5"_txt, "doorLadderComms"_room});
  // Marks com3_binder01, which readies the code door one floor up.
  scanItem(room, "binder",
           {.globSet = "com3_binder01"_key,
            .sprite = "sprCom3binder01"_spr,
            .again = [](Talk& talk) { talk.all(); },
            .animated = true});
  readable(room, "desk", "com3_desk"_key, "sprCom3desk"_spr);
  scanItem(room, "pulley-1", {.globSet = "com3_pulley01"_key, .again = page(1, 1)});
  // Shows page 0 if the first pulley has been looked at and page 1 if it has not. It serves as
  // both the first and the later script, so looking at the first pulley afterwards changes what
  // the second one says.
  const Script byFirstPulley = [](Talk& talk) { talk.pages({talk.done("com3_pulley01"_key) ? 0 : 1}); };
  scanItem(room, "pulley-2",
           {.globSet = "com3_pulley02"_key, .first = byFirstPulley, .again = byFirstPulley});
  scanItem(room, "bookshelf", {.globSet = "com3_bookshelf"_key, .sprite = "sprCom3bookshelf"_spr});
  thing(room, "medical-kit", "com3_medKit01"_key, "sprCom3medKit01"_spr);
  glow(room, "desk-lamp", {.size = {72, 56}, .a1 = 0.55, .colourTint = Tint::amber});
  glow(room, "roof-light", {112, 48}, Tint::white, 0.2);
  room.place<objRainSplash2>("drip");
}

void choirLoft(RoomSetup& room) {
  room.add<objGUIshadow>(indoorShadow);
  hubMusic(room);
  objSoundStop& stopper = room.add<objSoundStop>();
  // Before the last scene the success music is stopped to make way for the theme that hubMusic
  // starts. After it hubMusic starts nothing, and the success music is left alone.
  if (!room.done("com3_cutRadoveBody"_key)) stopper.stop("sndBGMmissionSuccess"_snd);
  // Clears the rain of both neighbours: on the glass from the observation deck, on the roof from
  // the catwalk below.
  stopper.stop("sndRainOnGlass"_snd).stop("sndRainRoof01"_snd);
  hum(room, "sndGenericTerminalAmbientLoop2"_snd, 0.3);
  openExit(room, "ladder",
           {Way::front, {"comms3D4"_room, {170, 116}}, "txt_com3_drL6"_txt, "doorLadderDown"_room});
  const bool ready = room.done("com3_binder01"_key);
  // Works like the door in the security room: jerkCode and the not-ready mark apply until the
  // binder has been read, and com3pass02 after that.
  passwordExit(room, "door", {Way::right, {"comms3D5right"_room, {412, 190}}, "txt_com3_dr5Fr"_txt, hubDoor},
               {.globSet = "com3_dr5Fr"_key,
                .pwLock = ready ? room.game.passcodes.com3pass02 : room.game.passcodes.jerkCode,
                .notReady = !ready,
                .hint = "txt_com3_dr5Fr_lck0"_txt});
  thing(room, "radio", "com3_radio01"_key, "sprCom3radio01"_spr);
  for (const char* row : {"standby-1", "standby-2", "standby-3"})
    glow(room, row, {.size = {96, 24}, .a1 = 0.4, .colourTint = Tint::amber, .pulseTo = Vec{104, 28}});
  glow(room, "door-lamp", {64, 64}, Tint::amber, 0.5);
}

void observationDeck(RoomSetup& room) {
  room.add<objCTRLcutscene>();
  room.add<objSoundBGM>().loop({.useSound = "sndRainOnGlass"_snd, .vol = 0.7, .thisRoomSFX = true});
  openExit(room, "door", {Way::left, {"comms3D5"_room, "door"}, "txt_com3_dr5F"_txt, hubDoor});
  // Finding the body sets com3_radoveBody, which the mission's watch on this room takes as the cue
  // for the last scene.
  glinting(room, "radove",
           {.globSet = "com3_radoveBody"_key,
            .sprite = "sprCom3radove"_spr,
            .find = Find::bodyItem,
            .emotes = {{areYouOk, ohNo, sad}}});
  readable(room, "chair", "com3_chair01"_key);
  scanItem(room, "pages",
           {.globSet = "com3_pages6"_key,
            .sprite = "sprCom3pages6"_spr,
            .first =
                [](Talk& talk) {
                  // Page 0 comes first each time here, then page 2 if this is the first of the
                  // later chapters or page 1 if not, then columns 3 to 12. With com3_pages5
                  // already touched the reader gets 0, 1 and 3 to 12.
                  talk.pages({0, firstChapterFound(talk, "com3_pages6"_key) ? 2 : 1});
                  fromTo(3, 12)(talk);
                },
            .trackCount = "pagesFound"_key,
            .animated = true});
  glow(room, "dusk", {.size = {240, 96}, .a1 = 0.3, .colourTint = Tint::pink});
}

// The scene after the body is found. It marks com3_cutRadoveBody and goes back to the stored
// return point; that key then silences the hub's theme and lets the goals end the mission.
void lastPage(RoomSetup& room) {
  const Destination back = room.state.returnPoint;
  room.add<objAIStory>(Story{.globSet = "com3_cutRadoveBody"_key,
                             .table = "obj_com3_cutRadoveBody"_txt,
                             .whichRoom = back.room,
                             .whereTo = back.point,
                             .nextIsPlayable = true});
  room.add<objSoundBGM>().loop({.useSound = "sndRainOnGlass"_snd, .vol = 0.5, .thisRoomSFX = true});
  glow(room, "dusk", {.size = {200, 120}, .a1 = 0.3, .colourTint = Tint::pink});
}

}  // namespace

namespace {

// Describes the mission and defines the triggers that the rooms place by name. The watch leads
// from the body to the scene, and the goal leads from the scene to the end.
MissionDef mission() {
  return {
      .mission = {Site::comms, 2},
      .start = {"comms3start"_room, landingPad},
      .missionCP2 = "comms3D4"_room,
      .missionAudio = SoundGroup::relayHub,
      .doneKey = "com3_trDone"_key,
      .date = "dateWin03_00"_room,
      .wayOut = Destination{"comms3start"_room, {116, 214}},
      .parts = 1,
      .reminder = "load_trComms3"_key,
      .occasion = {11},
      .goals =
          [](GoalCheck& check) {
            // Both conditions count: the scene has to be over and the player back on the
            // observation deck, so the closing talk is not given while the scene itself is on. No
            // parts are counted for this.
            if (check.in("comms3D5right"_room) && check.done("com3_cutRadoveBody"_key))
              check.give(objTrigDoneCom3, "com3_trDone"_key);
          },
      .triggers =
          {
              {objTrigCom3tr4,
               [](Game& game) {
                 // Takes its words from the table that belongs to com2_tr4, while its progress is
                 // kept under its own key, com3_tr4.
                 return one({.globSet = "com3_tr4"_key,
                             .table = tableOf(game, "com2_tr4"_key),
                             .first = page(1, 0)});
               }},
              {objTrigCom3tr5,
               [](Game&) {
                 // Shows pages 0, 1 and 2 and asks its question after them. Its key is the one
                 // that the hatch and its vapour read.
                 return one({.globSet = "com3_tr5"_key, .first = [](Talk& talk) {
                               talk.pages({0, 1, 2}).ask().block(2);
                             }});
               }},
              {objTrigCom3tr6,
               [](Game&) { return one({.globSet = "com3_tr6"_key, .killIf = "com3_tr5"_key}); }},
              {objTrigDoneCom3, [](Game&) { return missionDone("com3_trDone"_key); }},
          },
      .midPoints = {{.rooms = {"comms3D4"_room}, .resume = {"comms3D4"_room, {202, 118}}}},
      .watches = {{.room = "comms3D5right"_room,
                   .trigger = "com3_radoveBody"_key,
                   .seen = "com3_cutRadoveBody"_key,
                   .scene = "cutComms3end1"_room,
                   .arrival = Vec{152, 152}}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the relay hub's rooms.
void describeRelayHubRooms(Rooms& rooms) {
  rooms.describe("comms3start"_room, {.weather = Weather::rain, .clouds = true});
  // The one room inside the hub that is given weather, because it stands at the top of the tower;
  // it is marked as sheltered and has a backdrop of its own.
  rooms.describe("comms3D5right"_room,
                 {.weather = Weather::rain, .shelteredWeather = true, .backdrop = Backdrop::towerTop});
  rooms.describe("comms3Dbase01"_room, {.mufflesRubble = true});
}

}  // namespace

void addRelayHubRooms(Content& content) {
  // Adds the mission and yields the collection for the rooms below. The names must match those in
  // the exits, the lifts, the middle point and the watch, which find their rooms by name.
  Rooms& rooms = addMission(content, mission());
  rooms.add("comms3start"_room, landingGround);
  rooms.add("comms3D1"_room, cableHub);
  rooms.add("comms3D1right"_room, switchingRoom);
  rooms.add("comms3Dbase01"_room, coolingCaves);
  rooms.add("comms3D2"_room, shaftLanding);
  rooms.add("comms3D3right"_room, monitoringRoom);
  rooms.add("comms3D4right"_room, securityRoom);
  rooms.add("comms3D4"_room, catwalk);
  rooms.add("comms3D5"_room, choirLoft);
  rooms.add("comms3D5right"_room, observationDeck);
  rooms.add("cutComms3end1"_room, lastPage);
  describeRelayHubRooms(content.rooms);
}

}  // namespace vq
