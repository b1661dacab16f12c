/*
 * Furnishes the three labs off the lobby and the log terminal that stands in the lobby itself.
 * Progress keys tie them together: the first notes, in the west lab, let the analyzer be carried
 * off, and the data card from the north lab changes what both the west lab's terminal and the
 * lobby's log say. Leaving the north or east lab can also move the plant hunt on, which the
 * mission's room-end step handles by room name.
 */
#include "game/world/domes/research/labs.h"

#include "game/dialogue/item.h"
#include "game/player/doors.h"
#include "game/presentation/glows.h"
#include "game/presentation/props.h"
#include "game/presentation/sound/room_sound.h"
#include "game/world/domes/research/analyzer.h"
#include "game/world/furnishing.h"

namespace vq::research {
namespace {

constexpr Key dataCard = "agr2_dataCard01"_key;
/// How far in front of Zizade's chair the player may stand to scan her.
constexpr double besideHerChair = 14;

/// The theme carries on from the garden, under the hum of the lab's own machines.
void labSound(RoomSetup& room, Sound hum, double vol) {
  room.add<objSoundBGM>()
      .theme("sndBGMagro2"_snd, 1.15)
      .loop({.useSound = hum, .vol = vol, .thisRoomSFX = true});
}

// `door` is the name of a spot in the lobby, the same one that the lobby gives its exit into this
// lab. Renaming a spot there means renaming it here too.
void backToLobby(RoomSetup& room, Way way, const char* door) {
  openExit(room, "to-lobby", {way, {"agro2lobby"_room, door}, "txt_agr2_drL"_txt});
}

/// Each lab's notes say which family the analyzer wants next.
void notes(RoomSetup& room, Where where, Key key) {
  glinting(room, where, {.globSet = key, .find = Find::questItem});
}

void westLab(RoomSetup& room) {
  labSound(room, "sndFloLightContinuousFlux"_snd, 0.35);
  backToLobby(room, Way::right, "to-west");
  notes(room, "notes", "agr2_researchNotes01"_key);
  sample(room, "tray-moss", Sample::trayMoss);
  item(room, "terminal",
       {.globSet = "agr2_terminal02"_key,
        .first =
            [](Talk& talk) {
              // The card is looked up when the terminal talks: page 0 without it, pages 1 to 7
              // with it.
              talk.pages(talk.done(dataCard) ? std::vector{1, 2, 3, 4, 5, 6, 7} : std::vector{0});
            },
        .again = page(1, 8),
        .allowItem = dataCard,
        .useSound = "sndColB1termYes"_snd,
        .refusalSound = "sndColB1termNo"_snd,
        .againSound = "sndColBtermDone"_snd});
  scanItem(room, "grow-tubes", {.globSet = "agr2_growTubes01"_key});
  glow(room, "tube-light", {.size = {160, 48}, .a1 = 0.35, .colourTint = Tint::pink, .flicker = true});
  glow(room, "screen", {40, 32}, Tint::teal, 0.35);
}

void northLab(RoomSetup& room) {
  labSound(room, "sndSteamPipe1"_snd, 0.2);
  backToLobby(room, Way::front, "to-north");
  notes(room, "notes", "agr2_researchNotes02"_key);
  // Taking the card records `dataCard`, the key that the west terminal and `dayLog` look up.
  item(room, "card",
       {.globSet = dataCard, .sprite = "sprAgr2dataCard"_spr, .takeMe = true, .animated = true});
  glow(room, "bench-lamp", {.size = {96, 64}, .a1 = 0.4, .colourTint = Tint::white});
  glow(room, "frames-light", {80, 48}, Tint::blue, 0.2);
  room.place<objDust1>("dust");
}

void eastLab(RoomSetup& room) {
  labSound(room, "sndGenericTerminalAmbientLoop2"_snd, 0.3);
  backToLobby(room, Way::left, "to-east");
  notes(room, "notes", "agr2_researchNotes03"_key);
  // The reference is kept because her mask is enlarged after she has been placed.
  objScanItem& zizade =
      glinting(room, "zizade",
               {.globSet = "agr2_zizadeBody"_key,
                .sprite = "sprAgr2zizade"_spr,
                .find = Find::bodyItem,
                .first = [](Talk& talk) {
                  // The last page depends on whether the first lab's notes have been read: 7 if
                  // so, otherwise 8.
                  talk.pages({0, 1, 2, 3, 4, 5, 6, talk.done("agr2_researchNotes01"_key) ? 7 : 8});
                }});
  // She sits at the foot of her spot, so anyone standing in it is hidden behind her: she answers from the
  // floor before her chair as well.
  if (zizade.mask) zizade.mask->height += besideHerChair;
  item(room, "terminal", {.globSet = "agr2_terminal03"_key});
  scanItem(room, "broken-tubes", {.globSet = "agr2_growTubesBroken"_key});
  glow(room, "fridge-light", {.size = {72, 96}, .a1 = 0.4, .colourTint = Tint::teal});
  glow(room, "screen", {36, 28}, Tint::teal, 0.3);
}

}  // namespace

void dayLog(RoomSetup& room, Where where) {
  const bool card = room.done(dataCard);
  // The sounds are fixed as the lobby is set up, while the pages are chosen at the time of
  // talking. They agree because the card is picked up in another room, so coming back sets the
  // lobby up anew.
  const Sound press = card ? "sndColB1termYes"_snd : "sndColB1termNo"_snd;
  item(room, where,
       {.globSet = "agr2_terminal01"_key,
        .first =
            [](Talk& talk) {
              // With the card, even a first use skips the opening pages and shows page 9 alone.
              // The cast to void lets this return early from a function that gives nothing back.
              if (talk.done(dataCard)) return void(talk.pages({9}));
              talk.pages({0, talk.done("agr_breakDatapad01"_key) ? 1 : 2, 3, 4, 5, 6, 7});
            },
        .again = [](Talk& talk) { talk.pages({talk.done(dataCard) ? 9 : 8}); },
        .useSound = press,
        .againSound = card ? "sndColBtermDone"_snd : press});
}

void addLabRooms(Rooms& rooms) {
  rooms.add("agro201"_room, westLab);
  rooms.add("agro202"_room, northLab);
  rooms.add("agro203"_room, eastLab);
}

}  // namespace vq::research
