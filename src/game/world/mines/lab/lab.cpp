/*
 * Builds the rooms of one mines mission: a landing ground, an entrance hall, four monorail
 * stations, five labs, a core and the scenes between them. Each room has a function that fills a
 * RoomSetup from saved progress, and addLabRooms registers them beside the MissionDef that holds
 * the goals, triggers and watched scenes. Rooms share state through progress keys, so a room
 * changes when it is next built rather than while it stands. Reading a terminal leads through the
 * shaft scene, which counts a lamp, to the lamps scene, and the fourth lamp runs out the bridge to
 * the core. Taking the energy source there ends the mission and opens the way back to the shuttle.
 */
#include "game/world/mines/lab/lab.h"

#include <array>
#include <utility>

#include "game/core/depths.h"
#include "game/core/scenery.h"
#include "game/dialogue/item.h"
#include "game/dialogue/named_talks.h"
#include "game/dialogue/scan_item.h"
#include "game/dialogue/trigger.h"
#include "game/player/doors.h"
#include "game/player/lift.h"
#include "game/player/switch.h"
#include "game/presentation/glows.h"
#include "game/presentation/markers.h"
#include "game/presentation/props.h"
#include "game/presentation/shake.h"
#include "game/presentation/sound/room_sound.h"
#include "game/presentation/weather.h"
#include "game/save/checkpoint.h"
#include "game/story/ai_story.h"
#include "game/story/director.h"
#include "game/story/goals.h"
#include "game/story/reel.h"
#include "game/story/watcher.h"
#include "game/world/furnishing.h"
#include "game/world/landing.h"
#include "game/world/mines/lamps.h"

namespace vq {
namespace {

using enum AiEmote;
using namespace mines;

// The one name for the mission's sound group: mission() loads and flushes by it, and landingGround
// asks the mixer about it, so the two have to mean the same group.
constexpr SoundGroup sounds = SoundGroup::lab;
// The shadow setting for the indoor rooms and the core; the entrance hall passes 3 and the landing
// ground 6 instead.
constexpr int underground = 4;

// The wings' own lamps, and the shaft's.
constexpr Glow chimeLamp{.size = {96, 72}, .a1 = 0.35, .colourTint = Tint::blue, .pulseTo = Vec{108, 80}};
constexpr Glow blueLamp{.size = {40, 28}, .a1 = 0.4, .colourTint = Tint::blue};
constexpr Glow yellowLamp{.size = {40, 28}, .a1 = 0.45, .colourTint = Tint::amber};
constexpr Glow greenLamp{.size = {40, 28}, .a1 = 0.4, .colourTint = Tint::teal};
constexpr Glow redLamp{.size = {32, 24}, .a1 = 0.5, .colourTint = Tint::pink};
// The same lamp as redLamp, but flickering.
constexpr Glow swingingRedLamp{.size = {32, 24}, .a1 = 0.5, .colourTint = Tint::pink, .flicker = true};
constexpr Glow portalLamp{.size = {16, 16}, .a1 = 0.75, .colourTint = Tint::pink, .pulseTo = Vec{32, 32}};

/// The tables go round these five, in this order.
constexpr std::array<Sprite, 5> holoShapes{"sprCav3Holo01"_spr, "sprCav3Holo02"_spr, "sprCav3Holo03"_spr,
                                           "sprCav3Holo04"_spr, "sprCav3Holo05"_spr};

/// What Maurice's datapad asks of the tables: a ring, a cube and a spiral.
struct HoloTable {
  // Progress entry that the table's switch turns and the projector reads: an index into
  // holoShapes.
  Key key;
  // The index that counts as right, so 2 asks for sprCav3Holo03, since counting starts at 0.
  int solved;
  // Where the switch stands, while the tables are out.
  const char* spot;
  // Where the matching objHoloProj hangs, which is there whether or not the tables are out.
  const char* projector;
};
constexpr std::array<HoloTable, 3> holoTables{{
    {"cav3_holoTableA"_key, 2, "table-a", "projector-a"},
    {"cav3_holoTableB"_key, 0, "table-b", "projector-b"},
    {"cav3_holoTableC"_key, 4, "table-c", "projector-c"},
}};

// All three tables have to match at the same moment: 2, 0 and 4 pass, while 2, 0 and 3 fail.
// Nothing is remembered here, so turning a right table on again undoes it until the goals record
// cav3_holoDone.
bool holoSolved(const Progress& progress) {
  return std::ranges::all_of(holoTables,
                             [&](const HoloTable& table) { return progress[table.key] == table.solved; });
}

/// The wind that comes up the shaft plays on out of the entrance hall, and dies away in the room after.
void windDiesAway(RoomSetup& room) {
  room.add<objSoundStop>().stop("sndCavesWind"_snd, StopFade::twoSeconds);
}

/// The lab's theme, under whatever the room adds. `music` is a share of the music's volume.
objSoundBGM& indoors(RoomSetup& room, double music = 1) {
  // Every room built through here also silences the shaft's wind, so a room that wants the wind
  // must not start from this function. The controller is returned so that the caller can add loops
  // to the one that has the theme.
  windDiesAway(room);
  room.add<objGUIshadow>(underground);
  return room.add<objSoundBGM>().theme("sndBGMcaves3"_snd, music);
}

/// The way into a terminal's pages, which bring the player back to where they stood.
Doorway terminal(Room scene, TextName label, Room passage = "doorTerminal"_room) {
  // bringMeBack matters to the scenes behind the door: they end at room.state.returnPoint and have
  // no other record of which lab the player came from.
  return {.way = Way::back, .to = scene, .myLabel = label, .doorToUse = passage, .bringMeBack = true};
}

/// Said on coming back from a terminal: the wing's own line, then whether the bridge is out.
Script lampsLeft() {
  // The lamp count is read when the talk runs, not when the room is built. With three lamps
  // counted the shared line uses 1, and with four it uses 0.
  return [](Talk& talk) {
    talk.pages({0});
    talk.from("obj_cav3_tr11"_txt).page({1, talk.game.progress["cav3_coreLights"_key] >= 4 ? 0 : 1});
  };
}

/// A wing's trigger for the way back from its terminal, there once the terminal's pages have been read.
void backFromTerminal(RoomSetup& room, Key trigger, Key scene) {
  // The parameter named trigger hides the function of that name, hence the qualified call. The two
  // keys differ in purpose: scene says the pages were read, trigger records that this remark was
  // made.
  if (room.done(scene)) vq::trigger(room, "back", {.globSet = trigger, .first = lampsLeft()});
}

// --- The ring ---

/// The monorail of a station, with the question that names its two stops.
void monorail(RoomSetup& room, Arrival right, Arrival left, TextName question, TextName toRight,
              TextName toLeft, Where where = "monorail") {
  // Right goes with up and the first answer, left with down and the second. Swapping one pair
  // without the other would send the player to the stop they did not choose.
  lift(room, where,
       {.elevType = LiftType::monorail,
        .exitDir = Way::backRight,
        .up = right,
        .down = left,
        .question = question,
        .ans1 = toRight,
        .ans2 = toLeft});
}

/// Rides to the entrance hall end on its platform, beside its monorail, which may be parked.
const Arrival hallPlatform{"caves3entrance"_room, "platform"};
// The ring runs to the right as hall, blue, yellow, green, red and back to the hall. Each stop's
// right neighbour must name it as its left one: blue rides right to yellow, and yellow rides left
// to blue.
const Arrival blueStop{"caves3blueStn"_room, {162, 128}};
const Arrival yellowStop{"caves3yellowStn"_room, {162, 128}};
const Arrival greenStop{"caves3greenStn"_room, {162, 128}};
const Arrival redStop{"caves3redStn"_room, {162, 128}};

void landingGround(RoomSetup& room) {
  // The point given to wayIn, {112, 98} in the hall, is also where the mission's mid point
  // resumes, so the two belong together if the hall's layout moves.
  objSoundBGM& music =
      landing(room, {.intro = {.globSet = "cav3_tr1"_key},
                     .introShows = "doors",
                     .wayIn = Doorway{Way::back, {"caves3entrance"_room, {112, 98}}, "txt_cav3_dr0"_txt},
                     .closing = TriggerSettings{.globSet = "cav3_trOut"_key}});
  // The lab's own sounds are let go on the way out, and the shuttle waits to the tune of a job done.
  if (room.game.mixer.groupLoaded(static_cast<int>(sounds)))
    music.theme("sndBGMcaves3"_snd);
  else
    music.theme("sndBGMmissionSuccess"_snd);
  room.add<objGUIshadow>(6);
  windDiesAway(room);
  glow(room, "portal-lamp-1", portalLamp);
  glow(room, "portal-lamp-2", portalLamp);
  for (const char* puddle : {"splash-1", "splash-2"}) room.place<objRainSplash2>(puddle);
}

/// The bridge, drawn in until the fourth lamp; in the scene of its going out it runs out and holds.
class objCav3entBridge : public objParAnim {
 public:
  // One class serves two rooms: the hall passes false for a still picture, the scene passes true
  // for the animation. The sprite, the frame rate, the sound and the hold at the end all follow
  // from that flag.
  objCav3entBridge(Game& owner, bool extending)
      : objParAnim(owner, extending ? "sprCav3entBridgeAnim"_spr : "sprCav3entBridge"_spr),
        extending_(extending) {
    noDepth = true;
    depth = depths::groundSplash;
    // A rate of 0 keeps the finished bridge still.
    frameRate = extending ? perTick(0.3) : 0;
  }

  void create() override {
    // Heard only while the bridge runs out, so walking into the hall later does not repeat it.
    if (extending_) game.playEffect("sndCavesBridgeExtension"_snd);
  }

  void animationEnd() override {
    if (!extending_) return;
    // Without this the animation would start over and the bridge would run out again and again
    // until the scene fades.
    frame = 15;
    frameRate = 0;
  }

 private:
  bool extending_;
};

/// The hall's picture, which the bridge scene shares.
void hallPicture(RoomSetup& room, bool bridgeOut) {
  // Exactly one of the two pictures is shown. The flag is passed in rather than read from
  // progress, so the scene can ask for the lit core outright.
  room.show("core-dark", !bridgeOut);
  room.show("core-lit", bridgeOut);
  glow(room, "lip-lamp", chimeLamp);
  glow(room, "shaft-glow", {.size = {256, 120}, .a1 = 0.2, .colourTint = Tint::blue});
}

void entranceHall(RoomSetup& room) {
  const bool bridgeOut = room.done("cav3_cutLightsDone"_key);
  const bool done = room.done("cav3_trDone"_key);
  // True from the bridge going out until the mission is done. In that time the hall offers the
  // bridge in place of the monorail; before and after it, the monorail is in reach and the bridge
  // exit is parked.
  const bool crossing = bridgeOut && !done;
  objSoundBGM& music = room.add<objSoundBGM>();
  // Once the mission is done the hall asks for no theme of its own and adds just the wind.
  if (!done) music.theme("sndBGMcaves3"_snd);
  music.loop({.useSound = "sndCavesWind"_snd, .vol = 0.5});
  room.add<objGUIshadow>(3);

  // The door to the shuttle is held by the mission's done key, which is given in the core, so the
  // player cannot leave by it halfway.
  lockExit(
      room, "way-out", {Way::front, {"caves3start"_room, {192, 124}}, "txt_cav3_dr0e"_txt},
      {.triggerLock = "cav3_trDone"_key, .lockLabel = LockLabel::plain, .pg1 = "txt_cav3_dr0e_lck1"_txt});
  // Parked off the floor while the bridge is the only way on.
  monorail(room, blueStop, redStop, "txt_mon_q_Ex"_txt, "txt_mon_ansBl"_txt, "txt_mon_ansR"_txt,
           crossing ? "monorail-parked" : "monorail");
  // The exit is opened in either case and only its spot changes, which is how the hall takes it
  // out of reach without a second kind of door.
  openExit(room, crossing ? "bridge" : "bridge-parked",
           {Way::back, {"caves3core"_room, {84, 136}}, "txt_cav3_drCore"_txt, "doorBridge"_room});
  trigger(room, "threshold", {.globSet = "cav3_tr2"_key});
  if (bridgeOut) trigger(room, "bridge-foot", {.globSet = "cav3_tr14"_key});
  trigger(room, "resume", objTrigLoadRemind);
  // Tied to bridgeOut and not to crossing, so the bridge stays in the picture after the mission is
  // done, although its exit is parked by then.
  if (bridgeOut) room.place<objCav3entBridge>("bridge-root", false);
  hallPicture(room, bridgeOut);
  glow(room, "platform-lamp", blueLamp);
}

void station(RoomSetup& room, const Glow& lamp) {
  // The loop goes on the same controller as the lab's theme, which is why indoors hands it back.
  indoors(room).loop({.useSound = "sndCavesAmbientSfx2"_snd, .vol = 0.4});
  for (const char* spot : {"lamp-1", "lamp-2", "lamp-3"}) glow(room, spot, lamp);
}

void blueStation(RoomSetup& room) {
  station(room, blueLamp);
  monorail(room, yellowStop, hallPlatform, "txt_mon_q_B"_txt, "txt_mon_ansYl"_txt, "txt_mon_ansEx"_txt);
  openExit(room, "themba", {Way::back, {"caves3blueLeft"_room, "way-out"}, "txt_cav3_drThemba"_txt});
  openExit(room, "abra", {Way::back, {"caves3blueRight01"_room, "way-out"}, "txt_cav3_drAbra"_txt});
  scanItem(room, "lounge", {.globSet = "cav3_lounge"_key});
  scanItem(room, "arcade", {.globSet = "cav3_arcade"_key});
  scanItem(room, "magazines",
           {.globSet = "cav3_magRack"_key,
            .first =
                [](Talk& talk) {
                  talk.pages({0, 1, 2, 3, 4}).ask();
                },
            .emotes = {{dontUnderstand, hmmm, curious}}});
  glow(room, "arcade-screen", {.size = {24, 20}, .a1 = 0.5, .colourTint = Tint::teal, .flicker = true});
}

void yellowStation(RoomSetup& room) {
  station(room, yellowLamp);
  monorail(room, greenStop, blueStop, "txt_mon_q_Y"_txt, "txt_mon_ansGr"_txt, "txt_mon_ansBl"_txt);
  openExit(room, "beth", {Way::back, {"caves3yellowRight"_room, "way-out"}, "txt_cav3_drFreya"_txt});
  scanItem(room, "bed", {.globSet = "cav3_bed01"_key});
  scanItem(room, "locker", {.globSet = "cav3_locker"_key});
  scanItem(room, "wash-stand", {.globSet = "cav3_bathroom01"_key, .again = pages({0})});
}

void greenStation(RoomSetup& room) {
  station(room, greenLamp);
  monorail(room, redStop, yellowStop, "txt_mon_q_G"_txt, "txt_mon_ansR"_txt, "txt_mon_ansYl"_txt);
  openExit(room, "maurice", {Way::back, {"caves3greenLeft"_room, "way-out"}, "txt_cav3_drMaurice"_txt});
  scanItem(room, "food-processor",
           {.globSet = "cav3_foodProc"_key, .first = [](Talk& talk) {
              // The second page needs clb3_foodProc, a key that none of this mission's rooms sets,
              // so a player without it hears page 0 alone.
              talk.pages(talk.done("clb3_foodProc"_key) ? std::vector{0, 1} : std::vector{0});
            }});
  scanItem(room, "bin", {.globSet = "cav3_garbageCan"_key});
}

void redStation(RoomSetup& room) {
  station(room, redLamp);
  glow(room, "swinging-lamp", swingingRedLamp);
  monorail(room, hallPlatform, greenStop, "txt_mon_q_R"_txt, "txt_mon_ansEx"_txt, "txt_mon_ansGr"_txt);
  openExit(room, "binh", {Way::back, {"caves3redRight"_room, "way-out"}, "txt_cav3_drBinh"_txt});
  // Placed by its trigger id, unlike the thresholds of other rooms; the line it speaks is in the
  // triggers table of mission().
  trigger(room, "common-lab", objTrigCav3Trig5);
  scanItem(room, "cave-in", {.globSet = "cav3_caveIn01"_key, .again = pages({1})});
  // This key has no cav3_ prefix and is separate from the cave-in's key above, so scanning one
  // does not count as scanning the other.
  scanItem(room, "rubble", {.globSet = "caveIn01"_key, .first = pages({0}), .again = pages({1})});
  room.place<objDust1>("dust");
}

// --- The wings ---

/// A wing room with a terminal saves, once two lamps burn, to resume in the entrance hall.
void wing(RoomSetup& room, double music = 1) {
  // The four labs with terminals are also the rooms that the mission's midPoints lists; a new one
  // has to be added there too for its checkpoint to have a place to resume.
  indoors(room, music);
  room.add<objCTRLcheckpoint>();
}

void thembasLab(RoomSetup& room) {
  // Uses indoors and not wing because there is no terminal here, and the room is not among the
  // mission's midPoints.
  indoors(room);
  openExit(room, "way-out", {Way::front, {"caves3blueStn"_room, "themba"}, "txt_cav3_dr1"_txt});
  trigger(room, "threshold", {.globSet = "cav3_tr4"_key});
  scanItem(room, "themba",
           {.globSet = "cav3_thembaBody"_key,
            .find = Find::bodyItem,
            .first =
                [](Talk& talk) {
                  // Page 2 refers back to the boxes, so it is added only when those have been
                  // looked at.
                  talk.pages(talk.done("cav3_abraJunk01"_key) ? std::vector{0, 1, 2} : std::vector{0, 1});
                },
            .emotes = {{sad, curious, sad}}});
  scanItem(room, "datapad",
           {.globSet = "cav3_thembaDatapad"_key,
            .sprite = "sprCav3thembaDatapad"_spr,
            .first =
                [](Talk& talk) {
                  // The last page, 6, is kept for a player who has already found the body.
                  talk.pages(talk.done("cav3_thembaBody"_key) ? std::vector{0, 1, 2, 3, 4, 5, 6}
                                                              : std::vector{0, 1, 2, 3, 4, 5});
                },
            .animated = true});
  scanItem(room, "shelf", {.globSet = "cav3_thembaShelf"_key, .first = [](Talk& talk) {
                             // The shelf and the boxes each check the other's key, so the wording
                             // follows the order of discovery. Shelf first gives pages 1, 2, 3
                             // here and then 0, 2 at the boxes; boxes first gives 1, 2 there and
                             // then 0, 2, 3 here.
                             talk.pages({talk.done("cav3_abraJunk01"_key) ? 0 : 1, 2, 3});
                           }});
  scanItem(room, "station", {.globSet = "cav3_thembaStation"_key});
  scanItem(room, "boxes",
           {.globSet = "cav3_abraJunk01"_key,
            .first =
                [](Talk& talk) {
                  talk.pages({talk.done("cav3_thembaShelf"_key) ? 0 : 1, 2}).ask();
                },
            .emotes = {{hmmm, dontUnderstand, curious}}});
  scanItem(room, "crates", {.globSet = "cav3_abraJunk02"_key});
  glinting(room, "note", {.globSet = "cav3_abraNote"_key, .again = pages({0})});
  // Beth's terminal asks for this key, so the disk has to be picked up here before that wing can
  // light its lamp.
  item(room, "disk",
       {.globSet = "cav3_bootDisk"_key, .sprite = "sprCav3bootDisk"_spr, .takeMe = true, .animated = true});
  glow(room, "strip-lamp", {.size = {200, 40}, .a1 = 0.35, .colourTint = Tint::blue});
  glow(room, "station-screen", {.size = {32, 24}, .a1 = 0.4, .colourTint = Tint::teal});
}

void abrasLab(RoomSetup& room) {
  wing(room);
  openExit(room, "way-out", {Way::front, {"caves3blueStn"_room, "abra"}, "txt_cav3_dr1"_txt});
  // The right code leads straight into her pages, so the terminal is gone once it has been typed.
  if (!room.done("cav3_abraTerm"_key))
    passwordExit(room, "terminal", terminal("cutCav3AbraTerm"_room, "txt_cav3_drAbraTerm"_txt),
                 {.globSet = "cav3_abraTerm"_key, .pwLock = room.game.passcodes.cav3pass01});
  // Waits for cav3_cutAbraTerm, which the pages set, and not for cav3_abraTerm, which the code
  // sets.
  backFromTerminal(room, "cav3_tr7"_key, "cav3_cutAbraTerm"_key);
  scanItem(room, "abra",
           {.globSet = "cav3_abraBody"_key, .find = Find::bodyItem, .emotes = {{sad, hmmm, sad}}});
  scanItem(room, "desk", {.globSet = "cav3_abraDesk"_key});
  glinting(room, "carrot", {.globSet = "cav3_abraCarrot"_key});
  scanItem(room, "book", {.globSet = "cav3_abraBook"_key});
  glow(room, "terminal-wash", {.size = {96, 72}, .a1 = 0.4, .colourTint = Tint::blue});
}

void bethsLab(RoomSetup& room) {
  wing(room);
  // A second controller, since wing does not hand back the one that has the theme.
  room.add<objSoundBGM>().loop({.useSound = "sndCavesFreyaRoom"_snd, .thisRoomSFX = true});
  openExit(room, "way-out", {Way::front, {"caves3yellowStn"_room, "beth"}, "txt_cav3_dr2stn"_txt});
  // Once its pages have been read the terminal is left out of the room. Each visit to them would
  // otherwise count another lamp in shaftFromTheRing.
  if (!room.done("cav3_cutFreyaTerm"_key)) {
    // The disk changes the door's label and lock wording at the time the room is built; the lock
    // itself looks for the same key.
    const bool disk = room.done("cav3_bootDisk"_key);
    lockExit(room, "terminal",
             terminal("cutCav3FreyaTerm"_room,
                      disk ? "txt_cav3_drFreyaTerm2"_txt : "txt_cav3_drFreyaTerm"_txt, "doorDisk"_room),
             {.toUnlockMe = "cav3_bootDisk"_key,
              .lockLabel = disk ? LockLabel::plain : LockLabel::locked,
              .pg1 = "txt_cav3_drFreyaTerm_lck1"_txt});
  }
  backFromTerminal(room, "cav3_tr9"_key, "cav3_cutFreyaTerm"_key);
  glinting(room, "cards", {.globSet = "cav3_birthdayCards"_key, .again = pages({0, 1, 2, 3})});
  scanItem(room, "desk", {.globSet = "cav3_freyaDesk01"_key});
  scanItem(room, "drawer", {.globSet = "cav3_freyaDesk02"_key, .again = pages({0, 1})});
  scanItem(room, "notes", {.globSet = "cav3_freyaNotes01"_key});
  glow(room, "desk-lamp", {.size = {56, 40}, .a1 = 0.5, .colourTint = Tint::amber});
  glow(room, "terminal-glow", {.size = {32, 24}, .a1 = 0.3, .colourTint = Tint::teal});
}

/// A projector on the wall: blank until the tables are out, then whatever its table shows, and once the
/// simulation is complete the shape that was asked of it.
class objHoloProj : public objParAnim {
 public:
  // Keeps a pointer to the table, so the table has to outlive the projector. The entries of
  // holoTables last for the whole program; a temporary would not.
  objHoloProj(Game& owner, const HoloTable& table) : objParAnim(owner, {}), table_(&table) {
    frameRate = perTick(0.8);
    noDepth = true;
    depth = depths::onWall;
  }

  void step() override {
    // The second key keeps the projectors on after the puzzle, whatever the first one says.
    const bool out = progress.done("cav3_cutMauriceTermInit"_key) || progress.done("cav3_holoDone"_key);
    visible = out;
    // Checked each step, so a turn of the switch shows on the wall at once. After the puzzle the
    // picture comes from the solution, no longer from the switch's entry.
    const int shape = progress.done("cav3_holoDone"_key) ? table_->solved : progress[table_->key];
    // The clamp keeps the index inside the five shapes: a stored 7 would show the last one instead
    // of reading past the array.
    const Sprite wanted = holoShapes[indexOf(std::clamp(shape, 0, 4))];
    if (sprite != wanted) sprite = wanted;
  }

 private:
  const HoloTable* table_;
};

void mauricesLab(RoomSetup& room) {
  // The tables stand between two scenes: the first reading of the terminal brings them out, and
  // the scene of the shapes coming together puts them away.
  const bool tablesOut = room.done("cav3_cutMauriceTermInit"_key) && !room.done("cav3_cutHolo"_key);
  objSoundBGM& sound = indoors(room);
  if (room.done("cav3_cutMauriceTermInit"_key))
    sound.loop({.useSound = "sndCavesHologramRoomAmbient"_snd, .thisRoomSFX = true});
  // Added by hand because this lab calls indoors directly, to put the hologram loop on the
  // controller it returns.
  room.add<objCTRLcheckpoint>();
  // This room and the core are the two that the mission's watches name, and the two that add this
  // controller.
  room.add<objCTRLcutscene>();
  openExit(room, "way-out", {Way::front, {"caves3greenStn"_room, "maurice"}, "txt_cav3_dr3"_txt});
  trigger(room, "threshold", {.globSet = "cav3_tr12"_key});
  // The terminal has three stages. Until cav3_cutHolo it opens the introductory pages, which light
  // no lamp; after that it opens the real pages; once those are read it is gone.
  if (!room.done("cav3_cutHolo"_key))
    openExit(room, "terminal", terminal("cutCav3MauriceTermInit"_room, "txt_cav3_drMauriceTerm"_txt));
  else if (!room.done("cav3_cutMauriceTerm"_key))
    lockExit(room, "terminal", terminal("cutCav3MauriceTerm"_room, "txt_cav3_drMauriceTerm"_txt),
             {.toUnlockMe = "cav3_holoDone"_key, .pg1 = "txt_cav3_drMauriceTerm_lck1"_txt});
  backFromTerminal(room, "cav3_tr8"_key, "cav3_cutMauriceTerm"_key);

  // The position in holoTables also picks the label and the rate below, so reordering the array
  // would change both. Position 1, table-b, runs at twice the rate of the others.
  for (std::size_t at = 0; at < holoTables.size(); ++at) {
    const HoloTable& table = holoTables[at];
    room.place<objHoloProj>(table.projector, table);
    // The projectors are placed first because they belong on the wall at every stage and hide
    // themselves; the switches do not.
    if (!tablesOut) continue;
    // The toggle count has to equal the size of holoShapes, as the switch's states are drawn from
    // that array and the projectors index it by the same entry.
    switchAt(room, table.spot,
             {.globSet = table.key,
              .toggle = 5,
              .sprStates = holoShapes,
              .rate = at == 1 ? 1.0 : 0.5,
              .useSound = "sndCavesHologramSwitch"_snd,
              .table = "obj_cav3_holoTable"_txt,
              .myLabel = TextRef{"obj_cav3_holoTable"_txt, {0, static_cast<int>(at)}}});
  }
  glinting(room, "datapad",
           {.globSet = "cav3_mauriceDatapad"_key,
            .sprite = "sprCav3mauriceDatapad"_spr,
            .again =
                [](Talk& talk) {
                  talk.page({0, 3});
                  talk.pages({2, 3, 4, 5, 6});
                },
            .animated = true});
  // Binh's equipment asks for this key through allowItem, which ties this wing to his.
  item(room, "card",
       {.globSet = "cav3_dataCard01"_key, .sprite = "sprCav3dataCard"_spr, .takeMe = true, .animated = true});
  glow(room, "door-lamp", {.size = {24, 24}, .a1 = 0.5, .colourTint = Tint::teal});
  glow(room, "terminal-lamp", {.size = {16, 16}, .a1 = 0.5, .colourTint = Tint::teal});
  if (tablesOut || room.done("cav3_cutHolo"_key))
    glow(room, "wall-glow",
         {.size = {220, 70}, .a1 = 0.25, .colourTint = Tint::teal, .pulseTo = Vec{236, 76}});
}

/// Binh's equipment reads the data card, and says more once Beth's terminal has been opened.
void equipmentReading(Talk& talk) {
  // Without the card the talk stops at page 0, and the early return keeps the card's readings from
  // following it.
  if (!talk.done("cav3_dataCard01"_key)) {
    talk.pages({0});
    return;
  }
  // Page 5 is added for a player who has been through Beth's terminal, so visiting the wings in
  // another order gives a shorter reading.
  talk.pages(talk.done("cav3_cutFreyaTerm"_key) ? std::vector{1, 2, 3, 4, 5} : std::vector{1, 2, 3, 4});
}

void binhsLab(RoomSetup& room) {
  wing(room, 0.8);
  room.add<objSoundBGM>().loop(
      {.useSound = "sndGenericTerminalAmbientLoop2"_snd, .vol = 0.3, .thisRoomSFX = true});
  openExit(room, "way-out", {Way::front, {"caves3redStn"_room, "binh"}, "txt_cav3_dr4"_txt});
  if (!room.done("cav3_binhTerm"_key)) {
    // The clue is the birthday cards in Beth's lab. Until they are touched the lock is given
    // another code and marked notReady, with its own hint; afterwards it takes cav3pass02a.
    const bool clue = room.touched("cav3_birthdayCards"_key);
    passwordExit(room, "terminal", terminal("cutCav3BinhTerm"_room, "txt_cav3_drBinhTerm"_txt),
                 {.globSet = "cav3_binhTerm"_key,
                  .pwLock = clue ? room.game.passcodes.cav3pass02a : room.game.passcodes.jerkCode,
                  .notReady = !clue,
                  .hint = "txt_cav3_drBinhTerm_lck0"_txt,
                  .pg1 = "txt_cav3_drBinhTerm_lck1"_txt});
  }
  backFromTerminal(room, "cav3_tr10"_key, "cav3_cutBinhTerm"_key);
  scanItem(room, "binh",
           {.globSet = "cav3_binhBody"_key,
            .find = Find::bodyItem,
            .first =
                [](Talk& talk) {
                  talk.pages(talk.done("cav3_binhNotes01"_key) ? std::vector{0, 1, 2} : std::vector{0, 1});
                },
            .emotes = {{sad, hmmm, sad}}});
  scanItem(room, "desk", {.globSet = "cav3_binhDesk"_key});
  scanItem(room, "drives", {.globSet = "cav3_binhDrives"_key});
  scanItem(room, "notes", {.globSet = "cav3_binhNotes01"_key});
  scanItem(room, "pinned-notes", {.globSet = "cav3_binhNotes02"_key, .again = pages({0, 1})});
  // First use goes through equipmentReading, and later uses give page 8 alone.
  item(room, "equipment",
       {.globSet = "cav3_binhEquip"_key,
        .first = equipmentReading,
        .again = pages({8}),
        .allowItem = "cav3_dataCard01"_key,
        .useSound = "sndColB1termYes"_snd,
        .refusalSound = "sndColB1termNo"_snd,
        .againSound = "sndColBtermDone"_snd});
  for (const char* spot : {"rack-1", "rack-2"})
    glow(room, spot, {.size = {48, 56}, .a1 = 0.35, .colourTint = Tint::pink, .flicker = true});
  glow(room, "terminal-glow", {.size = {32, 24}, .a1 = 0.3, .colourTint = Tint::teal});
}

void core(RoomSetup& room) {
  // Everything that differs in the core turns on this key: the music, the heart with its picture
  // and glow, and whether the bridge lets the player out.
  const bool taken = room.done("cav3_energySource"_key);
  room.add<objGUIshadow>(underground);
  windDiesAway(room);
  // The lab's theme is held at no volume on the music channel while the core plays its own music
  // through the loop below.
  room.add<objSoundVol>().hold({.useSound = "sndBGMcaves3"_snd, .vol = 0, .channel = Channel::music});
  room.add<objSoundBGM>().loop(taken ? SoundSlot{.useSound = "sndBGMmissionSuccess"_snd}
                                     : SoundSlot{.useSound = "sndBGMserverRoom"_snd});
  // The way back stays shut until the energy source is taken, so the player cannot leave the core
  // by the bridge without finishing.
  lockExit(room, "bridge",
           {Way::front, {"caves3entrance"_room, {128, 98}}, "txt_cav3_drEnt"_txt, "doorBridge"_room},
           {.toUnlockMe = "cav3_energySource"_key,
            .lockLabel = LockLabel::plain,
            .pg1 = "txt_cav3_drEnt_lck1"_txt});
  if (!taken) {
    // The heart waits for the scene at Vozi's body, which follows the scan below. The order is
    // therefore scan, scene, heart, and heartLifted then sets cav3_energySource.
    lockExit(room, "heart", terminal("cutCav3energySource"_room, "txt_cav3_energySource"_txt),
             {.toUnlockMe = "cav3_cutVoziBody"_key,
              .lockLabel = LockLabel::plain,
              .pg1 = "txt_cav3_energySource_lck1"_txt});
    room.place<objParAnim>("heart-picture", "sprCav3heart"_spr).depth = depths::onWall;
    glow(room, "heart-glow", {.size = {24, 24}, .a1 = 0.7, .colourTint = Tint::blue, .pulseTo = Vec{96, 96}});
  }
  trigger(room, "threshold", {.globSet = "cav3_tr15"_key});
  room.add<objCTRLcutscene>();
  // Its key is what the mission's second watch waits for to start cutCav3voziBody.
  scanItem(room, "vozi", {.globSet = "cav3_voziBody"_key, .find = Find::bodyItem, .first = pages({0})});
  glow(room, "shaft-light", {.size = {160, 90}, .a1 = 0.25, .colourTint = Tint::blue});
  glow(room, "bridge-lamp", blueLamp);
}

// --- Scenes ---

/// A terminal's pages, which go on to the core and its lamps.
void terminalPages(RoomSetup& room, Key key, TextName table) {
  // The key given here is read again in three places: coreLights looks it up to light the lamp,
  // backFromTerminal to offer the remark in the lab, and equipmentReading in Beth's case.
  room.add<objAIStory>(Story{.globSet = key, .table = table, .whichRoom = "cutCav3ent"_room});
  room.add<objSoundBGM>().loop(
      {.useSound = "sndGenericTerminalAmbientLoop2"_snd, .vol = 0.4, .thisRoomSFX = true});
}

/// Pages read where the player stands, who is then let go.
Story talkAndReturn(const RoomSetup& room, Key key, TextName table) {
  // The return point is taken as it stands when the scene is built, so it has to be set before the
  // scene is entered, as a Doorway with bringMeBack asks.
  const Destination back = room.state.returnPoint;
  return {
      .globSet = key, .table = table, .whichRoom = back.room, .whereTo = back.point, .nextIsPlayable = true};
}

void shaftFromTheRing(RoomSetup& room) {
  // Counts while the room is being built, once for each entry, without knowing which terminal was
  // read. It relies on the labs removing a terminal that has been used.
  const int lit = room.progress["cav3_coreLights"_key];
  // Stops at 4: a count of 3 becomes 4 and completes the set, and a further entry leaves it there.
  if (lit < 4) room.progress.set("cav3_coreLights"_key, lit + 1);
  scene(room).fadeAt(60_ticks, "cutCav3lights"_room);
  glow(room, "shaft-glow", {.size = {200, 140}, .a1 = 0.2, .colourTint = Tint::blue});
}

/// One of the core's lamps, and the terminal whose pages light it.
struct CoreLamp {
  // Used for the lamp's reel, its glow and its flash, so all three land on the same place.
  const char* spot;
  // Set by the terminal's pages; it decides whether the lamp burns.
  Key scene;
  // Set here in the scene, once the lamp's flash has been shown.
  Key firstLight;
  Sprite lit;
};
constexpr std::array<CoreLamp, 4> coreLamps{{
    {"lamp-blue", "cav3_cutAbraTerm"_key, "cav3_cutLightsBlue"_key, "sprCutCav3lights_blue"_spr},
    {"lamp-red", "cav3_cutBinhTerm"_key, "cav3_cutLightsRed"_key, "sprCutCav3lights_red"_spr},
    {"lamp-yellow", "cav3_cutFreyaTerm"_key, "cav3_cutLightsYellow"_key, "sprCutCav3lights_yellow"_spr},
    {"lamp-green", "cav3_cutMauriceTerm"_key, "cav3_cutLightsGreen"_key, "sprCutCav3lights_green"_spr},
}};

void coreLights(RoomSetup& room) {
  // The ending goes by the count, while each lamp goes by its own key, so a new lamp needs an
  // entry in coreLamps and a change to every test against 4.
  const bool all = room.progress["cav3_coreLights"_key] >= 4;
  // The director is kept by reference because the loop and the ending below go on adding to the
  // same timetable.
  Director& director = scene(room).sound(8_ticks, "sndCavesLightFlash"_snd);
  for (const CoreLamp& lamp : coreLamps) {
    const bool lit = room.done(lamp.scene);
    // Dark or lit, each lamp gets a reel; the flash further down is laid over it at depth -20
    // against this one's -10.
    room.place<Reel>(lamp.spot, lit ? lamp.lit : "sprCutCav3lightsDark"_spr, Playback{.depth = -10});
    if (!lit) continue;
    glow(room, lamp.spot, {.size = {40, 40}, .a1 = 0.5, .colourTint = Tint::white});
    // A lamp lit on an earlier visit just burns. With blue done before and red read now, both glow
    // but only red flashes.
    if (room.done(lamp.firstLight)) continue;
    room.place<Reel>(lamp.spot, "sprCutCav3lightsAnim"_spr, Playback{.holdAt = 8, .depth = -20});
    const Key key = lamp.firstLight;
    // Runs at 15 ticks, after this function has returned, so it holds its own copy of the key and
    // a reference to progress rather than to room. It comes well before the fade at 50 ticks, so
    // the flash is recorded before the scene ends.
    director.at(15_ticks, [&progress = room.progress, key] { progress.set(key); });
  }
  // The fourth lamp leads into the bridge scene without returning to play, and cav3_cutLightsDone
  // is set as this scene closes, so the hall is built with the bridge out from then on.
  if (all) {
    director.fadeAt(50_ticks, "cutCav3end2"_room).closing([&progress = room.progress] {
      progress.set("cav3_cutLightsDone"_key);
    });
  } else {
    // With fewer than four the player goes straight back to the lab, where backFromTerminal has
    // the remark waiting.
    director.fadeAt(50_ticks, room.state.returnPoint).backToPlay();
  }
}

void bridgeGoesOut(RoomSetup& room) {
  room.add<objFX_shake>();
  // The return point is still the lab whose terminal was read last, since the scenes on the way
  // here only read it. The player sees the hall in this scene but has to ride back to it.
  scene(room).fadeAt(90_ticks, room.state.returnPoint).backToPlay();
  hallPicture(room, true);
  room.place<objCav3entBridge>("bridge-root", true);
  room.add<objSoundBGM>().loop({.useSound = "sndCavesWind"_snd, .vol = 0.25});
}

void shapesAsOne(RoomSetup& room) {
  // cav3_cutHolo is recorded by the scene itself. It clears away the tables, moves the terminal on
  // to its real pages and lets the goals give the cav3_tr13 trigger.
  scene(room).fadeAt(90_ticks, room.state.returnPoint).backToPlay(Way::back).records("cav3_cutHolo"_key);
  room.place<Reel>("shapes", "sprCutCav3holo"_spr, Playback{.rate = 0.6});
  glow(room, "glow", {.size = {200, 120}, .a1 = 0.3, .colourTint = Tint::teal, .pulseTo = Vec{220, 130}});
  room.add<objSoundBGM>().loop({.useSound = "sndCavesHologramRoomAmbient"_snd, .thisRoomSFX = true});
}

void voziAtThePlinth(RoomSetup& room) {
  // Starts from the plain return story and then replaces its pages and emotes. The key set here
  // unlocks the heart in the core.
  Story story = talkAndReturn(room, "cav3_cutVoziBody"_key, "obj_cav3_voziBody"_txt);
  story.first = [](Talk& talk) { talk.pages({1, 2, 3, 4, 5, 6}).ask(); };
  story.emotes = {{areYouOk, ohNo, sad}};
  room.add<objAIStory>(std::move(story));
  // Three tracks are held down, not just the core's usual one, so the scene is quiet whichever of
  // them was playing.
  objSoundVol& volume = room.add<objSoundVol>();
  for (const Sound music : {"sndBGMserverRoom"_snd, "sndBGMmissionSuccess"_snd, "sndBGMcaves3"_snd})
    volume.hold({.useSound = music, .vol = 0, .channel = Channel::music});
  room.add<objSoundBGM>().loop({.useSound = "sndGeneralDataPadAudio"_snd, .thisRoomSFX = true});
  glow(room, "heart-glow", {.size = {60, 60}, .a1 = 0.5, .colourTint = Tint::blue, .pulseTo = Vec{90, 90}});
}

void heartLifted(RoomSetup& room) {
  // Sets cav3_energySource and returns to the core, which is then built without the heart, with
  // its bridge open and with other music. The goals look for the same key there to give the
  // mission's closing trigger.
  room.add<objAIStory>(talkAndReturn(room, "cav3_energySource"_key, "obj_cav3_energySource"_txt));
  objSoundVol& volume = room.add<objSoundVol>();
  for (const Sound music : {"sndBGMserverRoom"_snd, "sndBGMmissionSuccess"_snd, "sndBGMcaves3"_snd})
    volume.hold({.useSound = music, .vol = 0, .channel = Channel::music});
  room.add<objSoundBGM>().loop(
      {.useSound = "sndFloLightContinuousFlux"_snd, .vol = 0.5, .thisRoomSFX = true});
  glow(room, "heart-glow",
       {.size = {320, 320}, .a1 = 0.9, .colourTint = Tint::blue, .pulseTo = Vec{420, 420}});
}

}  // namespace

namespace {

// Ties the rooms together: goals turn progress into new keys and triggers, and watches turn keys
// into scenes. For the holograms, the goal sets cav3_holoDone, the watch waits 15 ticks and plays
// cutCav3holo, and that scene records cav3_cutHolo. The mid point tests for exactly 2 lamps, so
// the test no longer holds at 3.
MissionDef mission() {
  return {
      .mission = {Site::mines, 2},
      .start = {"caves3start"_room, landingPad},
      .missionCP2 = "caves3entrance"_room,
      .missionAudio = sounds,
      .doneKey = "cav3_trDone"_key,
      .date = "dateVozi03_00"_room,
      .wayOut = Destination{"caves3start"_room, {192, 124}},
      .reminder = "load_trCaves3"_key,
      .occasion = {12},
      .goals =
          [](GoalCheck& check) {
            // The tests are bound to the room in which their switches or scenes are, so a key set
            // elsewhere has its effect when the player is next there.
            if (check.in("caves3greenLeft"_room)) {
              // The touched test makes this happen once. Without it the sound would play again at
              // each check while the tables stay solved.
              if (holoSolved(check.progress) && !check.progress.touched("cav3_holoDone"_key)) {
                check.game.playEffect("sndColB1ServerShutdown"_snd);
                check.progress.set("cav3_holoDone"_key);
              }
              // Waits for the scene and not for the solution, so the remark comes after the shapes
              // have been seen together.
              if (check.done("cav3_cutHolo"_key)) check.give(objTrigCav3Trig13, "cav3_tr13"_key);
            }
            // The trigger given here marks cav3_trDone, which unlocks the hall's way out, brings
            // the monorail back within reach and lets the landing's closing talk be said.
            if (check.in("caves3core"_room) && check.done("cav3_energySource"_key))
              check.give(objTrigDoneCav3, "cav3_trDone"_key);
          },
      .triggers =
          {
              {objTrigCav3Trig5,
               [](Game&) {
                 // Spoken by the trigger that redStation places; the other two entries are for
                 // triggers that the goals give.
                 return one({.globSet = "cav3_tr5"_key, .emotes = {{curious, sad}}});
               }},
              {objTrigCav3Trig13, [](Game&) { return one({.globSet = "cav3_tr13"_key}); }},
              {objTrigDoneCav3, [](Game&) { return missionDone("cav3_trDone"_key); }},
          },
      .midPoints = {{.rooms = {"caves3greenLeft"_room, "caves3blueRight01"_room, "caves3redRight"_room,
                               "caves3yellowRight"_room},
                     .resume = {"caves3entrance"_room, {112, 98}},
                     .reached = [](const Game& game) { return game.progress["cav3_coreLights"_key] == 2; }}},
      .watches = {{.room = "caves3greenLeft"_room,
                   .trigger = "cav3_holoDone"_key,
                   .seen = "cav3_cutHolo"_key,
                   .scene = "cutCav3holo"_room,
                   .wait = 15_ticks},
                  {"caves3core"_room, "cav3_voziBody"_key, "cav3_cutVoziBody"_key, "cutCav3voziBody"_room}},
      .flushes = buildingFlushes("cutCave3flush"_room, "caves3entrance"_room, "cutCave3outFlush"_room,
                                 "caves3start"_room, sounds),
  };
}

}  // namespace

// The mission is added first because that call returns the Rooms that the rest are added to. Names
// here have to match those in the doorways, monorail stops, watches and scene changes above.
void addLabRooms(Content& content) {
  Rooms& rooms = addMission(content, mission());
  rooms.add("caves3start"_room, landingGround, {.weather = Weather::rain, .clouds = true});
  rooms.add("caves3entrance"_room, entranceHall);
  rooms.add("caves3blueStn"_room, blueStation);
  rooms.add("caves3yellowStn"_room, yellowStation);
  rooms.add("caves3greenStn"_room, greenStation);
  rooms.add("caves3redStn"_room, redStation);
  rooms.add("caves3blueLeft"_room, thembasLab);
  rooms.add("caves3blueRight01"_room, abrasLab);
  rooms.add("caves3yellowRight"_room, bethsLab);
  rooms.add("caves3greenLeft"_room, mauricesLab);
  rooms.add("caves3redRight"_room, binhsLab);
  rooms.add("caves3core"_room, core);
  rooms.add("cutCav3AbraTerm"_room,
            [](RoomSetup& room) { terminalPages(room, "cav3_cutAbraTerm"_key, "obj_cav3_cutAbraTerm"_txt); });
  rooms.add("cutCav3BinhTerm"_room,
            [](RoomSetup& room) { terminalPages(room, "cav3_cutBinhTerm"_key, "obj_cav3_cutBinhTerm"_txt); });
  rooms.add("cutCav3FreyaTerm"_room, [](RoomSetup& room) {
    terminalPages(room, "cav3_cutFreyaTerm"_key, "obj_cav3_cutFreyaTerm"_txt);
  });
  rooms.add("cutCav3MauriceTerm"_room, [](RoomSetup& room) {
    terminalPages(room, "cav3_cutMauriceTerm"_key, "obj_cav3_cutMauriceTerm"_txt);
  });
  // These pages return to the lab rather than going on to cutCav3ent, so bringing out the tables
  // does not count as a lamp.
  rooms.add("cutCav3MauriceTermInit"_room, [](RoomSetup& room) {
    room.add<objAIStory>(
        talkAndReturn(room, "cav3_cutMauriceTermInit"_key, "obj_cav3_cutMauriceTermInit"_txt));
  });
  rooms.add("cutCav3ent"_room, shaftFromTheRing);
  rooms.add("cutCav3lights"_room, coreLights);
  // Borrows the hall's plan, because hallPicture and the bridge are placed by the hall's spot
  // names, such as lip-lamp and bridge-root.
  rooms.add("cutCav3end2"_room, bridgeGoesOut, "caves3entrance"_plan);
  rooms.add("cutCav3holo"_room, shapesAsOne);
  rooms.add("cutCav3voziBody"_room, voziAtThePlinth);
  rooms.add("cutCav3energySource"_room, heartLifted);
}

}  // namespace vq
