/*
 * Builds Vozi's office and the two close shots that open from it, the terminal and the wall
 * display. The three steps form a chain of keys: the photo unlocks the terminal, the terminal's
 * scene switches the display on, and the display's scene lets the player go on. A close shot is a
 * room of its own, which sets its key and sends the player back to the stored return point. The
 * office reads the keys while it is set up, and so shows the new state on return.
 */
#include "game/world/mines/mine/office.h"

#include <optional>
#include <utility>

#include "game/core/depths.h"
#include "game/dates/figures.h"
#include "game/dialogue/item.h"
#include "game/dialogue/scan_item.h"
#include "game/dialogue/trigger.h"
#include "game/player/doors.h"
#include "game/presentation/props.h"
#include "game/presentation/sound/room_sound.h"
#include "game/save/checkpoint.h"
#include "game/story/ai_story.h"
#include "game/world/furnishing.h"
#include "game/world/mines/lamps.h"

namespace vq {
namespace {

constexpr int photoDepth = -1000;
constexpr int cameraLampDepth = -6000;
constexpr int idleScreenDepth = -1050;  ///< Over Vozi's eyes, and under the glass.

/// The wall display, which the terminal switches on.
class objCav1bigScreen02 : public objParAnim {
 public:
  // The picture is chosen once, at construction. That is enough, because the terminal's scene
  // plays in another room and the office is set up again afterwards.
  explicit objCav1bigScreen02(Game& owner)
      : objParAnim(owner, owner.progress.done("cav_cutVoziTerminal"_key) ? "sprCav1bigScreen02on"_spr
                                                                         : "sprCav1bigScreen02"_spr) {
    noDepth = true;
    depth = depths::onWall;
  }

  void create() override {
    // Sounds between the two scenes, when the player comes back from the terminal and the display
    // has just come on. Before the terminal, or once the display has been seen, the room opens
    // without it.
    if (progress.done("cav_cutVoziTerminal"_key) && !progress.done("cav_cutBigScreen02"_key))
      game.playEffect("sndColB1thrustPart03opening"_snd);
  }
};

/// The way into a close shot. The passage shows the hand that starts it.
Doorway closeUp(Room scene, TextName label, Room passage) {
  // `bringMeBack` belongs with `talkAndReturn`, which takes the way back from the room's return
  // point.
  return {.way = Way::back, .to = scene, .myLabel = label, .doorToUse = passage, .bringMeBack = true};
}

/// What is said over a close shot, which then sends the player back to where they stood.
Story talkAndReturn(const RoomSetup& room, Key key, TextName table) {
  const Destination back = room.state.returnPoint;
  return {
      .globSet = key, .table = table, .whichRoom = back.room, .whereTo = back.point, .nextIsPlayable = true};
}

/// Vozi's message to his successor, with the face that he makes for each page.
class Recording : public objAIStory {
 public:
  Recording(Game& owner, Story settings, dates::Portrait& vozi, Reel& idleScreen)
      : objAIStory(owner, std::move(settings)), vozi_(&vozi), idleScreen_(&idleScreen) {}

 private:
  using enum Emotion;
  /// Tally has the first page and the last.
  static constexpr std::optional<Emotion> faces[] = {
      {}, happy, normal, happy, surprised, normal, determined, embarrassed, normal, sad, {}};

  void pageShown(const Line&) override {
    // Counts the calls, not the lines, so `faces` must keep the order of the talk's pages. The
    // first call reads entry 0, which is empty, and shows the idle screen; the second reads entry
    // 1, hides it and shows the happy face. Entry 10 brings the idle screen back. Past the end
    // there is no face either, and `page_` stays at 11.
    const auto face = page_ < std::size(faces) ? faces[page_++] : std::nullopt;
    idleScreen_->visible = !face;
    if (face) vozi_->show(*face);
  }

  Handle<dates::Portrait> vozi_;
  Handle<Reel> idleScreen_;
  std::size_t page_ = 0;
};

void office(RoomSetup& room) {
  const bool displayOn = room.done("cav_cutVoziTerminal"_key);

  const Doorway toLobby{Way::front, {"cav1admin"_room, {216, 136}}, "txt_cav_drAdmin"_txt, "doorWorks"_room};
  // Locked only between the two scenes, so that nobody leaves with the display lit but unseen.
  // Before the terminal the player may come and go, and after the display the door is open for
  // good.
  if (displayOn && !room.done("cav_cutBigScreen02"_key))
    lockExit(room, "way-out", toLobby,
             {.toUnlockMe = "cav_cutBigScreen02"_key,
              .lockLabel = LockLabel::plain,
              .pg1 = "txt_cav_drAdmin_lck1"_txt});
  else
    openExit(room, "way-out", toLobby);

  // Once its scene has played, the terminal has no exit any more, and the scene cannot be entered
  // again from here.
  if (!displayOn) {
    const TextName label =
        room.done("cav_voziPhoto"_key) ? "txt_cav_drVoziTerm2"_txt : "txt_cav_drVoziTerm"_txt;
    lockExit(room, "terminal", closeUp("cutCav1voziTerminal"_room, label, "doorVoziPhoto"_room),
             {.toUnlockMe = "cav_voziPhoto"_key,
              .lockLabel = LockLabel::plain,
              .pg1 = "txt_cav_drVoziTerm_lck1"_txt});
  }
  // Placed whatever the state of the office, unlike the terminal's exit; until the terminal's
  // scene is done it answers with its refusal.
  lockExit(room, "display",
           closeUp("cutCav1bigScreen02"_room, "txt_cav_drBigScreen02"_txt, "doorPushButton"_room),
           {.toUnlockMe = "cav_cutVoziTerminal"_key,
            .lockLabel = LockLabel::plain,
            .pg1 = "txt_cav_drBigScreen02_lck1"_txt});
  room.place<objCav1bigScreen02>("display-picture");
  room.show("display-light", displayOn);

  trigger(room, "threshold", {.globSet = "cav_tr12"_key});
  glinting(room, "bookshelf",
           {.globSet = "cav_bookShelf01"_key,
            .sprite = "sprCav1bookShelf01"_spr,
            .lookAgain = true,
            .animated = true});
  objIntItem& photo =
      item(room, "photo", {.globSet = "cav_voziPhoto"_key, .sprite = "sprCav1voziPhoto"_spr, .takeMe = true});
  photo.frameRate = perTick(0.6);
  photo.noDepth = true;
  photo.depth = photoDepth;

  room.place<objDust1>("dust");
  glow(room, "desk-lamp", mines::sodiumLamp);
  glow(room, "terminal-glow", {.size = {44, 36}, .a1 = 0.3, .colourTint = Tint::teal});
  glow(room, "camera", {.size = {10, 10}, .colourTint = Tint::pink, .flicker = true}).depth = cameraLampDepth;
  room.add<objSoundBGM>()
      .theme("sndBGMcaves1"_snd)
      .loop({.useSound = "sndGenericTerminalAmbientLoop2"_snd, .vol = 0.3, .thisRoomSFX = true});
  objSoundVol& volume = room.add<objSoundVol>();
  // The terminal's shot holds this same theme at volume 0, so the office takes hold of it again on
  // the way back.
  volume.hold({.useSound = "sndBGMcaves1"_snd, .channel = Channel::music, .keep = true}).notFade = true;
  room.add<objCTRLcheckpoint>();
}

void terminal(RoomSetup& room) {
  room.place<Reel>("playback", "sprCav1playback"_spr);
  // The portrait and the idle screen are made as arguments, so both exist before the recording
  // that keeps handles to them. C++ does not fix which of the two is made first, and nothing here
  // may depend on it.
  room.add<Recording>(
      talkAndReturn(room, "cav_cutVoziTerminal"_key, "obj_cav_cutVoziTerminal"_txt),
      room.add<dates::Portrait>(Partner::vozi, dates::Shot::medium),
      room.place<Reel>("idle-screen", "sprCav1terminalIdle"_spr, Playback{.depth = idleScreenDepth}));
  room.add<objSoundBGM>().loop({.useSound = "sndGeneralDataPadAudio"_snd, .thisRoomSFX = true});
  // The theme is held at 0 and not stopped, so that Vozi is heard without it.
  room.add<objSoundVol>().hold({.useSound = "sndBGMcaves1"_snd, .vol = 0, .channel = Channel::music});
}

void wallDisplay(RoomSetup& room) {
  // A plain story is enough here, with no faces to change. The key it sets opens the office door
  // and the lobby's way to the sorting hall.
  room.add<objAIStory>(talkAndReturn(room, "cav_cutBigScreen02"_key, "obj_cav_cutBigScreen02"_txt));
}

}  // namespace

void addMineOfficeRooms(Rooms& rooms) {
  rooms.add("cav1voziOffice"_room, office);
  rooms.add("cutCav1voziTerminal"_room, terminal);
  rooms.add("cutCav1bigScreen02"_room, wallDisplay);
}

}  // namespace vq
