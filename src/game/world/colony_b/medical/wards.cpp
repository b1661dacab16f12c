/*
 * Builds the rooms beyond the seal, and supplies the settings for records and boxes and the wing's
 * background sound, some of which reception and the east corridor use too. The rooms depend on one
 * another through progress keys rather than direct calls. The data card lies in the theatre, the
 * nurses' terminal in the north corridor answers to it, and the value that terminal leaves makes
 * the lab's door ready in the west corridor. Builders read these keys as they place things, so a
 * change made in one room shows when the next is built.
 */
#include "game/world/colony_b/medical/wards.h"

#include "game/dialogue/item.h"
#include "game/player/doors.h"
#include "game/presentation/glows.h"
#include "game/presentation/markers.h"
#include "game/presentation/props.h"
#include "game/save/checkpoint.h"
#include "game/world/colony_b/fittings.h"

namespace vq::colonyB {
namespace {

using enum AiEmote;

constexpr int allSupplies = 4;
constexpr int indoorShadow = 2;
// Set by the release scene's story. The local of the same name in medical.cpp's reception follows
// a different key, the one set when the triage code is accepted.
constexpr Key released = "clb2_cutRecepSwitch"_key;

// Returns the placed item so that a caller can still adjust it, as the theatre does to keep the
// remains above the gurney.
objScanItem& body(RoomSetup& room, Where where, Key key, Sprite sprite, Script first) {
  return find(room, where,
              {.globSet = key, .sprite = sprite, .find = Find::bodyItem, .first = std::move(first)});
}

/// A readable thing that is part of the picture and can be looked at again.
objIntItem& fitting(RoomSetup& room, Where where, Key key, Sprite sprite) {
  objIntItem& thing = item(room, where, {.globSet = key, .sprite = sprite, .animated = true});
  glint(room, where, key);
  return thing;
}

void westCorridor(RoomSetup& room) {
  // Read once as the corridor is built, and used for both the lamp's picture and its glow, so the
  // two cannot disagree.
  const bool labOpen = room.done("clb2_drXray"_key);
  openExit(room, "rec-door", {Way::right, {"colB2rec"_room, {116, 152}}, "txt_clb2_drRec"_txt});
  openExit(room, "north-door", {Way::back, {"colB2hallTop"_room, {162, 202}}, "txt_clb2_drN"_txt});
  openExit(room, "exam-door", {Way::left, {"colB2exam"_room, {448, 136}}, "txt_clb2_drEx"_txt});
  // The door is ready only when the terminal's value is exactly 1; both 0 and 2 leave it with the
  // hint. The test is made while the corridor is built, which is enough because the terminal
  // stands in another room and the player has to come back in here.
  passwordExit(room, "xray-door", {Way::back, {"colB2xray"_room, {414, 152}}, "txt_clb2_drXray"_txt},
               {.globSet = "clb2_drXray"_key,
                .pwLock = room.game.passcodes.clb2pass01,
                .notReady = room.progress["clb2_terminal01"_key] != 1,
                .hint = "txt_clb2_drXray_lck0"_txt,
                .pg1 = "txt_clb2_drXray_lck1"_txt});
  room.place<Scenery>("access-light", labOpen ? "sprAccessLightG"_spr : "sprAccessLightR"_spr).noDepth = true;
  glow(room, "access-light",
       {.size = {24, 16}, .a1 = 0.9, .colourTint = labOpen ? Lamp::emergency : Lamp::locked});
  find(room, "drone", {.globSet = "clb2_medDrone01"_key, .sprite = "sprColB2medDrone01"_spr});
  room.add<objCTRLcheckpoint>();

  room.place<objNonLiq>("lamp-left", "sprColB2ceilingLamp"_spr);
  room.place<objNonLiq>("lamp-right", "sprColB2ceilingLampR"_spr);
  mainsLamp(room, "lamp-glow", Lamp::strip, {64, 32}, 0.25);
  mainsLamp(room, "exam-glow", Lamp::bulb, {48, 24}, 0.3);
  batteryLamp(room, "exit-lamp", Lamp::emergency);
  room.add<objGUIshadow>(indoorShadow);
  wardSound(room, 0.8);
}

/// The nurses' terminal gives the lab's code to whoever brings the card from the theatre.
void readNursesTerminal(Talk& talk) {
  // The card is tested first, so it outweighs an earlier visit. Without it, a value of 2 takes the
  // middle branch and other values give page 0; with it, pages 1 to 4 are shown even if the value
  // is still 2.
  if (talk.done("clb2_dataCard01"_key))
    talk.pages({1, 2, 3, 4});
  else if (talk.game.progress["clb2_terminal01"_key] == 2)
    talk.page({0, 3});
  else
    talk.pages({0});
}

void scrubRoom(RoomSetup& room) {
  // The arrival point is the name of a marker in the other room, not a pair of coordinates.
  // Renaming a door's marker there means renaming it here, and the same goes for the other doors
  // written this way.
  openExit(room, "west-door", {Way::front, {"colB2hallL"_room, "north-door"}, "txt_clb2_drW"_txt});
  openExit(room, "theatre-door", {Way::back, {"colB2OR"_room, "door"}, "txt_clb2_drOR2"_txt});
  openExit(room, "icu-door", {Way::right, {"colB2ICUR2"_room, "door"}, "txt_clb2_drICU"_txt});
  item(room, "terminal",
       {.globSet = "clb2_terminal01"_key,
        .sprite = "sprColB2terminal01"_spr,
        .first = readNursesTerminal,
        .again = pages({2, 3, 4}),
        .allowItem = "clb2_dataCard01"_key,
        .useSound = "sndColB1termYes"_snd,
        .refusalSound = "sndColB1termNo"_snd,
        .againSound = "sndColB1termYes"_snd,
        .animated = true});
  scanItem(room, "sink",
           {.globSet = "clb2_scrubSink"_key, .sprite = "sprColB2scrubSink"_spr, .again = page(1, 0)});
  objScanItem& scrubs =
      scanItem(room, "scrubs", {.globSet = "clb2_ORscrubs"_key, .sprite = "sprColB2ORscrubs"_spr});
  scrubs.noDepth = true;

  batteryLamp(room, "screen-glow", Tint::blue, {56, 40}, 0.45);
  batteryLamp(room, "exit-lamp", Lamp::emergency);
  mainsLamp(room, "theatre-lamp", Lamp::emergency, {48, 24}, 0.3);
  room.add<objGUIshadow>(indoorShadow);
  wardSound(room, 0.8).loop(
      {.useSound = "sndGenericTerminalAmbientLoop2"_snd, .vol = 0.3, .thisRoomSFX = true});
}

void examRoom(RoomSetup& room) {
  openExit(room, "door", {Way::right, {"colB2hallL"_room, "exam-door"}, "txt_clb2_drW"_txt});
  glinting(room, "record", record("clb2_medRec03"_key, "sprColB2medRec03"_spr, 4, false));
  glinting(room, "box", supplies("clb2_meds01"_key, "sprColB2redBox"_spr)).noDepth = true;
  body(room, "yagmur", "clb2_yagmurBody"_key, "sprColB2yagmurBody"_spr, {});
  fitting(room, "couch", "clb2_examDebris"_key, "sprColB2couch"_spr);

  mainsLamp(room, "desk-lamp", Lamp::bulb, {64, 40}, 0.45);
  batteryLamp(room, "exit-lamp", Lamp::emergency);
  room.place<objDust1>("dust");
  room.add<objGUIshadow>(indoorShadow);
  wardSound(room, 0.6);
}

void xrayLab(RoomSetup& room) {
  openExit(room, "door", {Way::front, {"colB2hallL"_room, "xray-door"}, "txt_clb2_drW"_txt});
  // Placed before the box and the record because both are given a reference to it, which keeps
  // them drawn above the desk.
  objNonSol& desk = room.place<objNonSol>("desk", "sprColB2xrayDesk"_spr);
  glinting(room, "box", supplies("clb2_meds02"_key, "sprColB2redBoxTall"_spr, Find::ordinary)).keepAbove =
      desk;
  glinting(room, "record", record("clb2_medRec04"_key, "sprColB2medRec04"_spr, 3, true)).keepAbove = desk;
  fitting(room, "machine", "clb2_xray01"_key, "sprColB2xray01"_spr);
  // The first page depends on how many schematics are counted when the script runs: a count of 1
  // gives pages 0, 2 and 3, and a count of 2 gives 1, 2 and 3. The item below names the same
  // counter in trackCount.
  const Script drawing = [](Talk& talk) {
    talk.pages({talk.game.progress["qtySchematics"_key] > 1 ? 1 : 0, 2, 3});
  };
  find(room, "sling",
       {.globSet = "clb2_schematics"_key,
        .sprite = "sprColB2schematics"_spr,
        .first = drawing,
        .trackCount = "qtySchematics"_key});

  batteryLamp(room, "lightbox", Lamp::strip, {72, 56}, 0.4);
  batteryLamp(room, "exit-lamp", Lamp::emergency);
  room.add<objGUIshadow>(indoorShadow);
  wardSound(room, 0.6).loop({.useSound = "sndColB1ServerRackHumm2"_snd, .vol = 0.2, .thisRoomSFX = true});
}

void theatre(RoomSetup& room) {
  openExit(room, "door", {Way::front, {"colB2hallTop"_room, "theatre-door"}, "txt_clb2_drN"_txt});
  objNonSol& cart = room.place<objNonSol>("cart", "sprColB2cart"_spr);
  objNonSol& gurney = room.place<objNonSol>("gurney", "sprColB2gurney"_spr);
  find(room, "equipment", {.globSet = "clb2_ORequip"_key, .sprite = "sprColB2ORequip"_spr}).keepAbove = cart;
  glinting(room, "record", record("clb2_medRec02"_key, "sprColB2medRec02"_spr, 4, true));
  glinting(room, "box", supplies("clb2_meds04"_key, "sprColB2redBox"_spr));
  body(room, "xu", "clb2_xuBody"_key, "sprColB2xuBody"_spr, [](Talk& talk) {
    talk.pages({0, 1});
    if (talk.done("clb2_lanceBody"_key)) talk.pages({2});
  });
  body(room, "pilar", "clb2_remains01"_key, "sprColB2remains01"_spr, [](Talk& talk) {
    talk.pages({0});
    // A separate chain from the one between Lance and Dr Xu: this page needs her body to have been
    // read, and nothing in her script looks back at this one.
    if (talk.done("clb2_xuBody"_key)) talk.pages({1});
  }).keepAbove = gurney;
  // Left on the lower shelf of the instrument trolley, in front of its frame.
  item(room, "card",
       {.globSet = "clb2_dataCard01"_key,
        .sprite = "sprColB2dataCard01"_spr,
        .takeMe = true,
        .animated = true})
      .keepAbove = cart;

  mainsLamp(room, "great-lamp", Lamp::strip, {96, 48}, 0.45);
  batteryLamp(room, "exit-lamp", Lamp::emergency);
  room.add<objGUIshadow>(indoorShadow);
  wardSound(room, 0.6);
}

void intensiveCare(RoomSetup& room) {
  openExit(room, "door", {Way::left, {"colB2hallTop"_room, "icu-door"}, "txt_clb2_drN"_txt});
  glinting(room, "box", supplies("clb2_meds03"_key, "sprColB2redBoxLow"_spr));
  body(room, "obaseki", "clb2_obasekiBody"_key, "sprColB2obasekiBody"_spr, {});
  body(room, "darius", "clb2_dariusBody"_key, "sprColB2dariusBody"_spr, [](Talk& talk) {
    // The last page is one of two, never both: 3 if Obaseki's body has been read, otherwise 4.
    talk.pages({0, 1, 2, talk.done("clb2_obasekiBody"_key) ? 3 : 4});
  });
  scanItem(room, "cabinet",
           {.globSet = "clb2_medDrone02"_key,
            .sprite = "sprColB2medDrone02"_spr,
            .first = [](Talk& talk) { talk.pages({0}).ask(); },
            .emotes = {{sad, dontUnderstand}},
            .animated = true});
  room.place<objNonLiq>("cabinet-front", "sprColB2CabFrontL"_spr).noDepth = true;
  fitting(room, "debris", "clb2_ICUdebris"_key, "sprColB2ICUdebris"_spr);

  batteryLamp(room, "exit-lamp", Lamp::emergency);
  batteryLamp(room, "monitor", Lamp::emergency, {32, 20}, 0.35);
  mainsLamp(room, "windows", Lamp::dusk, {160, 64}, 0.2);
  room.add<objGUIshadow>(indoorShadow);
  wardSound(room, 0.5).loop({.useSound = "sndRainOnGlass"_snd, .vol = 0.7, .thisRoomSFX = true});
}

}  // namespace

ScanSettings record(Key key, Sprite sprite, int pages, bool oneShot) {
  // The script runs after this function has returned, so it keeps its own copy of the page count.
  // It lists the columns from zero: 3 pages give 0, 1 and 2. The count must not be negative, as it
  // becomes the size of a vector.
  const Script read = [pages](Talk& talk) {
    std::vector<int> columns(static_cast<std::size_t>(pages));
    for (int column = 0; column < pages; ++column) columns[static_cast<std::size_t>(column)] = column;
    talk.pages(columns).partsLeft();
  };
  return {.globSet = key,
          .sprite = sprite,
          .find = Find::questItem,
          .first = read,
          .oneShot = oneShot,
          .animated = true,
          .disableIf = released};
}

ScanSettings supplies(Key key, Sprite sprite, Find find) {
  const Script read = [](Talk& talk) {
    talk.pages({0});
    // The counter is read when the script runs, not when the box is placed. At 3 the box shows
    // pages 0 and 1; at 4 it shows page 0 alone.
    if (talk.game.progress["qtyMeds"_key] < allSupplies) talk.pages({1});
  };
  return {.globSet = key,
          .sprite = sprite,
          .find = find,
          .first = read,
          .trackCount = "qtyMeds"_key,
          .animated = true};
}

// The room's sound object is returned so that a caller can add loops of its own, as the lab does
// with its hum and the ICU with rain on glass. The theme grows quieter further in: 0.8 in the two
// corridors here, 0.6 in the exam room, lab and theatre, 0.5 in the ICU.
objSoundBGM& wardSound(RoomSetup& room, double themeVolume) {
  // The block's own unpowered creak and drip, as in the rest of Colony B, under the rain on the roof.
  return room.add<objSoundBGM>()
      .theme("sndBGMcolB2"_snd, themeVolume)
      .loop({.useSound = "sndRainRoof01"_snd, .vol = 0.35, .thisRoomSFX = true})
      .loop({.useSound = "sndColB1amb1powerOff"_snd, .vol = 0.6, .thisRoomSFX = true});
}

// Doors find their rooms by these names, including reception's west door in medical.cpp, and the
// ICU's weather is described there under the same name.
void addWardRooms(Rooms& rooms) {
  rooms.add("colB2hallL"_room, westCorridor);
  rooms.add("colB2hallTop"_room, scrubRoom);
  rooms.add("colB2exam"_room, examRoom);
  rooms.add("colB2xray"_room, xrayLab);
  rooms.add("colB2OR"_room, theatre);
  rooms.add("colB2ICUR2"_room, intensiveCare);
}

}  // namespace vq::colonyB
