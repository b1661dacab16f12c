/*
 * Sets up the medical wing's mission and the rooms on the near side of its seal, and leaves the
 * other rooms to the wards. Each room builder reads the progress keys as it places doors, things
 * and lamps, so a room shows the state at the time it is built. The triage code sets one key and
 * leads to the release scene, whose story sets a second, and that second key opens the west door.
 * Records and boxes feed the goal check, which ends by giving the key that unlocks the way out.
 */
#include "game/world/colony_b/medical/medical.h"

#include "game/dialogue/named_talks.h"
#include "game/player/doors.h"
#include "game/presentation/glows.h"
#include "game/presentation/markers.h"
#include "game/presentation/props.h"
#include "game/presentation/weather.h"
#include "game/story/ai_story.h"
#include "game/story/goals.h"
#include "game/world/colony_b/fittings.h"
#include "game/world/colony_b/medical/wards.h"
#include "game/world/landing.h"

namespace vq {
namespace {

using namespace colonyB;
using enum AiEmote;

// Must equal the constant of the same name in wards.cpp, which decides what a box says. The exam
// room, lab, theatre and ICU hold one box each, so adding or removing one means changing both.
constexpr int allSupplies = 4;
constexpr int indoorShadow = 2;

/// What the reception's way out says, as the room begins: the seal, then whichever half is short.
TextRef notYet(const RoomSetup& room) {
  // The order of the tests picks the message. Until the code is in, the counts do not matter; with
  // four boxes it is the records that are short, so the record count is looked at only below four.
  // Three boxes with one record left give lck1b, and three boxes with none left give lck1c.
  if (!room.done("clb2_recepSwitch"_key)) return "txt_clb2_lck1a"_txt;
  if (room.progress["qtyMeds"_key] >= allSupplies) return "txt_clb2_lck1d"_txt;
  return room.state.missionItems[{Site::colonyB, 1}] > 0 ? "txt_clb2_lck1b"_txt : "txt_clb2_lck1c"_txt;
}

void landingGround(RoomSetup& room) {
  landing(room, {.intro = {.globSet = "clb2_tr1"_key},
                 .wayIn = Doorway{Way::back, {"colB2rec"_room, {296, 242}}, "txt_clb2_dr0"_txt}});
  // wardSound plays this same theme indoors, so the names must match for it to fade on stepping
  // outside.
  room.add<objSoundStop>().stop("sndBGMcolB2"_snd, StopFade::twoSeconds);
  for (const char* beacon : {"beacon-1", "beacon-2"})
    glow(room, beacon, {.size = {16, 16}, .a1 = 0.75, .colourTint = Lamp::locked, .pulseTo = Vec{32, 32}});
  mainsLamp(room, "canopy", Lamp::emergency, {56, 24}, 0.3);
  for (const char* puddle : {"splash-1", "splash-2", "splash-3"}) room.place<objRainSplash2>(puddle);
}

void reception(RoomSetup& room) {
  lockExit(room, "way-out", {Way::front, {"colB2start"_room, {206, 166}}, "txt_clb2_drRecE"_txt},
           {.triggerLock = "clb2_trDone2"_key, .lockLabel = LockLabel::plain, .pg1 = notYet(room)});
  openExit(room, "east-door", {Way::right, {"colB2hallR"_room, {90, 214}}, "txt_clb2_drE"_txt});
  lockExit(room, "west-door", {Way::left, {"colB2hallL"_room, {264, 216}}, "txt_clb2_drW"_txt},
           {.toUnlockMe = "clb2_cutRecepSwitch"_key, .pg1 = "txt_clb2_lck2"_txt});
  // Nothing sets the key that would open it: a trolley is wedged through the door from the far side.
  lockExit(room, "north-door", {Way::back, {"colB2hallTop"_room, {274, 216}}, "txt_clb2_drN"_txt},
           {.toUnlockMe = "sys_permLock"_key, .lockLabel = LockLabel::usable, .pg1 = "txt_clb2_lck3"_txt});

  objNonSol& desk = room.place<objNonSol>("desk", "sprColB2desk"_spr);
  // This key comes from the accepted code, while the west door and the seal lamp go by the scene's
  // key. It settles three things together: whether the terminal is there, which picture the screen
  // shows and whether the screen glows.
  const bool released = room.done("clb2_recepSwitch"_key);
  if (!released) {
    passwordExit(room, "terminal",
                 {Way::back, "cutColB2recepSwitch"_room, "txt_clb2_drStn"_txt, "doorTerminal"_room, true},
                 {.globSet = "clb2_recepSwitch"_key,
                  .pwLock = room.game.passcodes.clb2pass02,
                  .notReady = !room.touched("clb2_note01"_key),
                  .hint = "txt_clb2_drStn_lck0"_txt,
                  .pg1 = "txt_clb2_drStn_lck1"_txt});
  }
  objNonLiq& screen =
      room.place<objNonLiq>("screen", released ? "sprColB2triageDark"_spr : "sprColB2triage"_spr);
  screen.keepAbove = desk;
  screen.frameRate = perTick(0.3);
  glinting(room, "record", record("clb2_medRec01"_key, "sprColB2medRec01"_spr, 4, false)).keepAbove = desk;

  trigger(room, "doormat", {.globSet = "clb2_tr3"_key});
  trigger(room, "hall", objTrigLoadRemind);
  trigger(room, "chairs", objTriColB2tr8);

  for (const char* pool : {"pool-1", "pool-2", "pool-3"}) batteryLamp(room, pool, Lamp::emergency, {64, 32});
  if (!released) batteryLamp(room, "screen-glow", Tint::teal, {40, 24}, 0.4);
  // The seal's lamp over the west door: red while the wing is shut, and the open colour once lifted.
  const bool unsealed = room.done("clb2_cutRecepSwitch"_key);
  room.place<Scenery>("seal-lamp", unsealed ? "sprAccessLightG"_spr : "sprAccessLightR"_spr).noDepth = true;
  batteryLamp(room, "seal-lamp", unsealed ? Lamp::emergency : Lamp::locked, {32, 24}, 0.55);
  room.add<objGUIshadow>(indoorShadow);
  wardSound(room);
}

/// Lance's note says what every brave patient gets; Lance and Dr Xu each mention the other.
void overflowWard(RoomSetup& room) {
  openExit(room, "rec-door", {Way::left, {"colB2rec"_room, "east-door"}, "txt_clb2_drRec"_txt});
  note(room, "note", "clb2_note01"_key, "sprColB2note01"_spr);
  glint(room, "note", "clb2_note01"_key);
  colonyB::find(room, "lance",
                {.globSet = "clb2_lanceBody"_key,
                 .sprite = "sprColB2lanceBody"_spr,
                 .find = Find::bodyItem,
                 .first = [](Talk& talk) {
                   talk.pages({0, 1});
                   // Whichever body is read second has the extra page: Lance before Dr Xu gives 0
                   // and 1 here, then 0, 1 and 2 in the theatre.
                   if (talk.done("clb2_xuBody"_key)) talk.pages({2});
                 }});
  scanItem(room, "bed-1", {.globSet = "clb2_ERbed01"_key, .sprite = "sprColB2ERbed01"_spr});
  scanItem(room, "bed-2", {.globSet = "clb2_ERbed02"_key, .sprite = "sprColB2ERbed02"_spr});

  room.place<objLightBroken>("broken-glow", room.place<objBrokenLight01>("broken-lamp"));
  batteryLamp(room, "exit-lamp", Lamp::emergency);
  batteryLamp(room, "end-lamp", Lamp::emergency, {48, 28}, 0.3);
  mainsLamp(room, "window", Lamp::dusk, {72, 40}, 0.2);
  room.add<objGUIshadow>(indoorShadow);
  wardSound(room, 0.7).loop({.useSound = "sndFloLightContinuousFlux"_snd, .vol = 0.3, .thisRoomSFX = true});
}

void releaseScene(RoomSetup& room) {
  // No exit is placed in this room: the story carries the player to the stored return point, which
  // must therefore be set before the scene begins. The key the story sets is the one reception's
  // west door waits for.
  const Destination back = room.state.returnPoint;
  room.add<objAIStory>(Story{.globSet = "clb2_cutRecepSwitch"_key,
                             .table = "obj_clb2_cutRecepSwitch"_txt,
                             .whichRoom = back.room,
                             .whereTo = back.point,
                             .nextIsPlayable = true});
  batteryLamp(room, "screen", Tint::teal, {120, 80}, 0.3);
  batteryLamp(room, "seal", Lamp::emergency, {48, 32}, 0.5);
  room.add<objSoundBGM>().loop(
      {.useSound = "sndGenericTerminalAmbientLoop2"_snd, .vol = 0.6, .thisRoomSFX = true});
}

// The pair in .mission is also the index into missionItems, read by notYet, a trigger below and
// the midpoint, so they must change together. The doneKey must stay the key that the last goal
// gives.
MissionDef mission() {
  return {
      .mission = {Site::colonyB, 1},
      .start = {"colB2start"_room, {344, 206}},
      .missionCP2 = "colB2rec"_room,
      .missionAudio = SoundGroup::medical,
      .doneKey = "clb2_trDone2"_key,
      .date = "dateVovera02_00"_room,
      .wayOut = Destination{"colB2start"_room, {205, 166}},
      .parts = 4,
      .reminder = "load_trColB2"_key,
      .occasion = {8},
      .goals =
          [](GoalCheck& check) {
            // The count stands on the left, so it runs on every check, even during a reading;
            // reading only holds back the trigger.
            if (check.countParts("txt_misParts08"_txt, "txt_misParts08s"_txt) && !check.reading())
              check.give(objTrigColB2trMedRec, "clb2_trMedRec"_key);
            if (check.progress["qtyMeds"_key] == allSupplies) check.give(objTrigDoneColB2, "clb2_trDone"_key);
            // Either half may be finished first. With all records and three boxes this gives
            // nothing, and it waits until the fourth box has brought its own key.
            if (check.done({"clb2_trMedRec"_key, "clb2_trDone"_key}))
              check.give(objTrigDone2ColB2, "clb2_trDone2"_key);
          },
      .triggers =
          {
              {objTrigColB2trMedRec,
               [](Game& game) {
                 return one({.globSet = "clb2_trMedRec"_key,
                             .first = page(1, game.progress["qtyMeds"_key] < allSupplies ? 1 : 0)});
               }},
              {objTriColB2tr8,
               [](Game&) {
                 return one(
                     {.globSet = "clb2_tr8"_key, .emotes = {{sad, sad, sad}}, .killIf = "clb2_trDone2"_key});
               }},
              {objTrigDoneColB2,
               [](Game& game) {
                 return one({.globSet = "clb2_trDone"_key,
                             .first = page(1, game.state.missionItems[{Site::colonyB, 1}] > 0 ? 1 : 0)});
               }},
              {objTrigDone2ColB2, [](Game&) { return missionDone("clb2_trDone2"_key); }},
          },
      .midPoints = {{.rooms = {"colB2hallL"_room},
                     .resume = {"colB2rec"_room, {296, 242}},
                     .reached =
                         [](const Game& game) {
                           // The comparison is exact, so three records left or one left does not
                           // count. The resume point is where the player first comes in from the
                           // landing ground.
                           return game.state.missionItems[{Site::colonyB, 1}] == 2;
                         }}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the medical wing's rooms.
void describeMedicalWingRooms(Rooms& rooms) {
  rooms.describe("colB2start"_room, {.weather = Weather::rain, .clouds = true});
  rooms.describe("colB2ICUR2"_room,
                 {.weather = Weather::rain, .shelteredWeather = true, .lightningThroughWindows = true});
}

}  // namespace

void addMedicalWingRooms(Content& content) {
  // This call comes first because it returns the list the rooms are added to.
  Rooms& rooms = addMission(content, mission());
  rooms.add("colB2start"_room, landingGround);
  rooms.add("colB2rec"_room, reception);
  rooms.add("colB2hallR"_room, overflowWard);
  rooms.add("cutColB2recepSwitch"_room, releaseScene);
  colonyB::addWardRooms(rooms);
  describeMedicalWingRooms(content.rooms);
}

}  // namespace vq
