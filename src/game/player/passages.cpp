/*
 * Plays the animated scenes that carry the player from room to room. A Passage describes a picture
 * with its sounds, zoom, beat and timing; objDoorPassage plays it and then goes to the destination
 * in the door slot for whichWay. Delivery comes after a set length or, for a picture that holds,
 * one tick after its last frame. FadingPassage serves the rubble and the vines, which leave by a
 * fade. The door slot and, for a lift, elevType must be stored before the room is entered.
 */
#include "game/player/passages.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "game/core/fade.h"
#include "game/core/markers.h"
#include "game/core/room_setup.h"
#include "game/player/animation.h"
#include "game/player/lift.h"
#include "game/player/rumble.h"
#include "game/story/loader.h"

namespace vq {
namespace {

constexpr Vec screenCentre{160, 90};

// Once `from` has passed, `perTick` is added to both axes of the scale until the room ends, with
// no upper limit. {20_ticks, 0.15} has grown by about 1.5 at tick 30.
struct Zoom {
  Ticks from;
  double perTick;
};

/// Something that happens part of the way through.
struct Beat {
  Ticks at;
  std::vector<Sound> sounds = {};
  // At zero, strike() starts no vibration and roomEnd() stops none.
  double rumble = 0;
  std::optional<Ticks> rumbleLength = {};  ///< Unset lasts until the passage ends.
};

/// What the picture does after its last frame.
enum class Finish { holds, repeats, rewinds };

// A picture that repeats or rewinds needs a length, because step() delivers at the last frame only
// for Finish::holds; without one the passage would not end by itself. The designated initialisers
// below must follow the order of these fields, so moving a field means moving it there too.
struct Passage {
  Sprite picture;
  std::vector<Sound> sounds = {};
  Sound loop = "sndNothing"_snd;
  std::optional<Zoom> zoom = {};
  std::optional<Beat> beat = {};
  std::optional<Ticks> length = {};  ///< Unset delivers at the last frame.
  Finish finish = Finish::holds;
  double rate = 0.3;  ///< Frames a tick.
  bool mirrored = false;
  bool backward = false;
  bool showsAI = false;              ///< Even in the prologue.
  Sound cutOff = "sndNothing"_snd;   ///< Stopped at the end, like the loop.
  Sound landing = "sndNothing"_snd;  ///< Played at the end.
};

Passage door(Sprite picture, Sound sound, Zoom zoom) {
  return {.picture = picture, .sounds = {sound}, .zoom = zoom};
}

/// A close shot of a hand that sets something off.
Passage handwork(Sprite picture, Sound sound) {
  // The clothing is heard at once, and the given sound 20 ticks in, with the beat.
  return {.picture = picture, .sounds = {"sndGenericClothingShuffle3"_snd}, .beat = Beat{20_ticks, {sound}}};
}

Passage tunnel(bool mirrored) {
  return {.picture = "sprDoorTunnel"_spr,
          .sounds = {"sndAgroRubbleSteps"_snd, "sndGenericClothingShuffle3"_snd},
          .mirrored = mirrored};
}

Passage towerLadder(bool down) {
  return {.picture = "sprDoorLadderComms"_spr, .loop = "sndDoorLadder1"_snd, .backward = down};
}

Passage objDoorCommsNew(Sprite picture) { return door(picture, "sndDoorColA1"_snd, {15_ticks, 0.1}); }

Passage objDoorComms(Sprite picture) {
  Passage passage = objDoorCommsNew(picture);
  passage.showsAI = true;
  return passage;
}

/// The jolt of a lift as it gets going.
Beat jolt() { return {.at = 20_ticks, .rumble = 0.25, .rumbleLength = 20_ticks}; }

/// A ride in the miner's cage, whichever lift was taken.
Passage objDoorCage(bool down) {
  return {.picture = "sprCutElev1"_spr,
          .sounds = {"sndDoorElev1"_snd},
          .beat = jolt(),
          .length = 60_ticks,
          .finish = Finish::rewinds,
          .backward = down,
          .showsAI = true};
}

Passage colonyBDoor() { return door("sprDoorColB1"_spr, "sndDoorColB1"_snd, {20_ticks, 0.1}); }

// Holds the passages that are fixed in advance. Lift rides, rubble and vines depend on the state
// when their room is built, and the airlock of colony block B adds a second object, so those have
// builders of their own.
std::vector<std::pair<Room, Passage>> doorPassages() {
  return {
      {"doorColAanim"_room, door("sprDoorColA"_spr, "sndDoorColA1"_snd, {20_ticks, 0.15})},
      {"doorAgro1"_room, door("sprDoorAgro1"_spr, "sndDoorColA1"_snd, {20_ticks, 0.15})},
      {"doorColB1"_room, colonyBDoor()},
      {"doorCaves2"_room, door("sprDoorCaves2"_spr, "sndDoorColA1"_snd, {15_ticks, 0.1})},
      {"doorWorks"_room, door("sprDoorWorks"_spr, "sndDoorHatch1"_snd, {15_ticks, 0.1})},
      {"doorEngine"_room, door("sprDoorEngine"_spr, "sndDoorColA1"_snd, {15_ticks, 0.1})},
      {"doorCaves3"_room, objDoorComms("sprDoorCaves3"_spr)},
      {"doorCommsAnim"_room, objDoorCommsNew("sprDoorComms"_spr)},
      {"doorOutside1"_room, door("sprDoorOutside1"_spr, "sndAgroRubbleSteps"_snd, {0_ticks, 0.05})},
      {"doorLadderComms"_room, towerLadder(false)},
      {"doorLadderDown"_room, towerLadder(true)},
      {"doorCageUp"_room, objDoorCage(false)},
      {"doorCageDown"_room, objDoorCage(true)},
      {"doorTunnel"_room, tunnel(false)},
      {"doorTunnel2"_room, tunnel(true)},
      {"doorHatch1"_room, {.picture = "sprDoorHatch1"_spr, .beat = Beat{15_ticks, {"sndDoorHatch1"_snd}}}},
      {"doorDisk"_room, handwork("sprDoorDisk"_spr, "sndColB1termYes"_snd)},
      {"doorMachine02"_room, handwork("sprDoorMachine02"_spr, "sndAgroMachineButton"_snd)},
      {"doorPushButton"_room, handwork("sprDoorPushButton"_spr, "sndAgroMachineButton"_snd)},
      {"doorShipButton"_room, handwork("sprDoorShipButton"_spr, "sndAgroMachineButton"_snd)},
      {"doorTakeItem"_room,
       {.picture = "sprDoorTakeItem2"_spr,
        .sounds = {"sndGenericClothingShuffle3"_snd},
        .beat = Beat{15_ticks, {"sndPlayerTakeItem"_snd, "sndPlayerTakeItem2"_snd}, 0.2},
        .showsAI = true}},
      {"doorBridge"_room, {.picture = "sprDoorBridge"_spr, .length = 90_ticks, .finish = Finish::repeats}},
      {"doorTerminal"_room,
       {.picture = "sprDoorTerm01"_spr,
        .sounds = {"sndAgroMachineKeyboard"_snd},
        .length = 45_ticks,
        .finish = Finish::repeats}},
      {"doorVoziPhoto"_room,
       {.picture = "sprDoorVoziPhoto"_spr,
        .sounds = {"sndGenericClothingShuffle3"_snd},
        .length = 60_ticks,
        .rate = 0.6}},
      {"doorSlide"_room,
       {.picture = "sprDoorSlide"_spr,
        .sounds = {"sndAgroRubbleSteps"_snd, "sndGenericRubble7"_snd, "sndSeismicRumble1"_snd},
        .length = 70_ticks,
        .finish = Finish::repeats,
        .rate = 0.5,
        .showsAI = true,
        .cutOff = "sndSeismicRumble1"_snd,
        .landing = "sndGenericRubble2"_snd}},
  };
}

/// Every ride is drawn going up, or to the right.
Passage liftRide(LiftType type, bool down) {
  Passage ride{.length = 60_ticks, .backward = down, .showsAI = true};
  switch (type) {
    case LiftType::ladder:
      ride.picture = "sprCutLadder1"_spr;
      ride.loop = "sndDoorLadder1"_snd;
      ride.finish = Finish::repeats;
      break;
    case LiftType::monorail:
      ride.picture = "sprDoorMonorail"_spr;
      ride.sounds = {"sndCavesMonorail"_snd};
      ride.finish = Finish::repeats;
      // A monorail to the left is flipped, not played in reverse: with `down` true, this leaves
      // mirrored true and backward false.
      ride.mirrored = std::exchange(ride.backward, false);
      break;
    // Elevator, cage and tube keep Finish::holds, but the length set above is already running, so
    // delivery still waits for tick 60.
    default:
      ride.picture = type == LiftType::tube ? "sprCutTube"_spr : "sprCutElev1"_spr;
      ride.sounds = {"sndDoorElev1"_snd};
      ride.beat = jolt();
  }
  return ride;
}

class objDoorPassage : public objDoorPar {
 public:
  objDoorPassage(Game& owner, Passage passage) : objDoorPar(owner), passage_(std::move(passage)) {}

  void create() override {
    state.hidePlayer = state.hideAI = true;
    state.holds.take(Hold::door, Span::rooms);
    position = screenCentre;
    sprite = passage_.picture;
    frameRate = perTick(passage_.rate);
    for (const Sound sound : passage_.sounds) game.playEffect(sound);
    game.loopEffect(passage_.loop);
    // This timer has no action of its own; step() zooms once it no longer runs.
    if (passage_.zoom) beforeZoom_.arm(passage_.zoom->from);
    if (passage_.beat) after(passage_.beat->at, [this] { strike(*passage_.beat); });
    if (passage_.length) deliver_.arm(*passage_.length);
  }

  void step() override {
    if (passage_.zoom && !beforeZoom_.running()) scale += Vec{1, 1} * perTick(passage_.zoom->perTick);
    // The order of the tests matters. AnimationIsFinished() is not called for a picture that
    // repeats or rewinds, but it is called in each step for one that holds, even while a set
    // length runs down, as in doorVoziPhoto. The last test keeps a running delivery from being
    // armed again.
    if (passage_.finish == Finish::holds && AnimationIsFinished(*this) && !deliver_.running())
      deliver_.arm(1_ticks);
  }

  void animationEnd() override {
    // The zero rate keeps it from playing again while the rest of the length runs. Played
    // backward, frame 0 is drawn as the last one, so a cage going down rests on the picture's
    // final frame.
    if (passage_.finish == Finish::rewinds) frame = frameRate = 0;
  }

  void draw(Draw& draw) override {
    // The frame counts up in both directions, and only the drawing turns it round. With 10 frames,
    // 0.3 gives 9 - 0 = 9 and 9.7 gives 9 - 9 = 0; without floor() the latter would be -0.7.
    draw.sprite(sprite, position,
                {.frame = passage_.backward ? frameCount() - 1 - std::floor(frame) : frame,
                 .scale = {passage_.mirrored ? -scale.x : scale.x, scale.y},
                 .alpha = 1});
    game.readyPicturesOf(state.doorSlot(state.whichWay).room, draw);
  }

  // Gives back what create() took. The player is shown again in every case, the AI only under the
  // condition below.
  void roomEnd() override {
    state.hidePlayer = false;
    state.holds.release(Hold::door);
    // After the prologue day the AI comes back from any passage. On that day it stays hidden
    // unless the passage shows it or the room in the front slot has the aiMetHere trait.
    const bool metAI = state.whichDay != prologueDay ||
                       game.content.rooms.traitsOf(state.doorSlot(Way::front).room).aiMetHere;
    if (passage_.showsAI || metAI) state.hideAI = false;
    // Needed for a beat without a rumbleLength, such as the one in doorTakeItem, which has no end
    // of its own.
    if (passage_.beat && passage_.beat->rumble > 0) stopVibration(game);
    game.mixer.stop(passage_.loop);
    // For a sound begun in `sounds` that may outlast the passage, like the seismic rumble of
    // doorSlide.
    game.mixer.stop(passage_.cutOff);
    game.playEffect(passage_.landing);
  }

 private:
  void strike(const Beat& beat) {
    for (const Sound sound : beat.sounds) game.playEffect(sound);
    if (beat.rumble > 0) scr_startRumble(game, beat.rumble, beat.rumbleLength);
  }

  Passage passage_;
  Timer beforeZoom_{this};
  // The slot is read when the timer fires, not when the passage starts.
  Timer deliver_{this, [this] { game.goTo(state.doorSlot(state.whichWay)); }};
};

/// A passage that plays as a short scene, and leaves by a fade of its own.
class FadingPassage : public Object {
 public:
  FadingPassage(Game& owner, Sprite picture, Sound sound, Destination destination, Key records = {})
      : Object(owner), destination_(destination), records_(records) {
    sprite = picture;
    frameRate = perTick(0.3);
    state.beginScene();
    game.playEffect(sound);
    // The fade starts at this tick whether or not the animation has ended.
    after(30_ticks, [this] { leave_.start(); });
  }

  // The result is dropped, since the fade alone decides when to leave.
  void step() override { AnimationIsFinished(*this); }
  void draw(Draw& draw) override {
    Object::draw(draw);
    game.readyPicturesOf(destination_.room, draw);
  }
  void roomEnd() override { state.endScene(); }

 private:
  void deliver() {
    game.goTo(destination_);
    // Recorded only on delivery, not when the scene begins. The rubble passes no key, so records_
    // is unset there.
    progress.set(records_);
  }

  // Fixed when the room is built, so a later change to the door slot does not reach it.
  Destination destination_;
  Key records_;
  FadeCue leave_{this, game, [this] { deliver(); }};
};

void ride(RoomSetup& room) {
  // Both ride rooms share this builder: the type comes from what the lift stored in depart(), the
  // direction from the room's own id.
  room.add<objDoorPassage>(
      liftRide(static_cast<LiftType>(room.state.elevType), room.id() == "doorElevDown"_room));
}

void rubble(RoomSetup& room) {
  room.place<FadingPassage>(screenCentre, "sprDoorRubble"_spr, "sndAgroRubbleSteps"_snd,
                            room.state.doorSlot(room.state.whichWay));
}

// Leads to the return point instead of a door slot, and records its key on the way out.
void vines(RoomSetup& room) {
  room.place<FadingPassage>(screenCentre, "sprDoorVine"_spr, "sndAgroVineRecede"_snd, room.state.returnPoint,
                            "agr_machine02"_key);
}

/// Colony block B's outer door, behind which the sounds of its second mission are swapped.
void colonyBAirlock(RoomSetup& room) {
  room.add<objDoorPassage>(colonyBDoor());
  room.add<objAudMissCTRL>();
}

}  // namespace

void addPassageRooms(Rooms& rooms) {
  rooms.meet(Occasion{firstDay});
  // The capture copies the passage, because the list is gone by the time a room is built. Each
  // visit then gets a fresh copy of it.
  for (const auto& entry : doorPassages())
    rooms.add(entry.first, [passage = entry.second](RoomSetup& room) { room.add<objDoorPassage>(passage); });
  rooms.add("doorElevUp"_room, ride);
  rooms.add("doorElevDown"_room, ride);
  rooms.add("doorRubble"_room, rubble);
  rooms.add("doorVine"_room, vines);
  rooms.add("doorColB2in"_room, colonyBAirlock);
  rooms.add("doorColB2out"_room, colonyBAirlock);
}

}  // namespace vq
