#include <algorithm>
#include <utility>

#include "game/core/room_setup.h"
#include "game/player/rumble.h"
#include "game/presentation/background.h"
#include "game/presentation/bob.h"
#include "game/presentation/shake.h"
#include "game/presentation/storm.h"
#include "game/scenes/closing.h"
#include "game/scenes/staging.h"
#include "game/story/ai_story.h"
#include "game/story/director.h"
#include "game/world/rift/rift.h"

// The ending by ship: down the lift to the hangar, into the Wren, one last talk in the seat, and up through
// the storm on our own. Nobody moves the player here; the chain ends at the logo.

namespace vq {
namespace {

using enum AiEmote;

constexpr Sound rumbleLoops[] = {"sndSeismicRumble2"_snd, "sndSeismicRumble5"_snd};

/// The lift's door runs shut, and its last stretch is one slam: it leaves out the frame before the last.
void liftDoor(RoomSetup& room) {
  Director& director =
      scene(room).sound(15_ticks, "sndDoorElev1"_snd).vibrate(20_ticks, 0.25, 20_ticks).stopsVibration();
  Reel& door = room.game.spawnAt<Reel>(Vec{}, "sprCutEndVornal01"_spr, Playback{.holdAt = 11});
  door.onHold = [&door, &director] {
    door.frame = 13;
    director.cutAt(2_ticks, "cutEndVornal02"_room);
  };
}

/// The hatch swings to, and is heard to close.
void hatch(RoomSetup& room) {
  scene(room).shows("sprCutEndVornal02"_spr, {.holdAt = 13}).onHold([](Director& self) {
    self.sound(0_ticks, "sndDoorHatch1"_snd).fadeAt(2_ticks, "cutEndVornal03"_room);
  });
}

void strappingIn(RoomSetup& room) {
  scene(room)
      .shows("sprCutEndVornal03"_spr, {.holdAt = 19, .then = "sprCutEndVornal03_loop"_spr})
      .sound(20_ticks, "sndGenericClothingShuffle3"_snd)
      .fadeAt(75_ticks, "cutEndVornal04"_room);
}

/// The last talk: Tally's list, and the word that lets us go. Heard once before, it says one page.
void seat(RoomSetup& room) {
  room.add<objAIStory>(Story{.globSet = "cut_endVornal04"_key,
                             .again = pages({0}),
                             .emotes = {{.square = excellent, .triangle = sad}},
                             .whichRoom = "cutEndVornal05"_room,
                             .whereTo = room.state.returnPoint.point});
}

void gear(RoomSetup& room) {
  scene(room)
      .shows("sprCutEndVornal05"_spr, {.then = "sprCutEndVornal05_loop"_spr})
      .sound(15_ticks, "sndShuttleGear"_snd)
      .cutAt(45_ticks, "cutEndVornal06"_room);
}

/// The storm over what is left of the colony; the picture stops as the screen goes dark.
void storm(RoomSetup& room) {
  skyOfTheDay(room);
  room.add<objBGCTRL>();
  room.add<objLightning1>();
  Reel& sky = room.game.spawnAt<Reel>(Vec{}, "sprCutEndVornal06"_spr);
  scene(room).at(120_ticks, [&sky] { sky.frameRate = 0; }).fadeAt(120_ticks, "cutEndVornal07"_room);
}

void pad(RoomSetup& room) {
  scene(room).shows("sprCutEndVornal07"_spr, {.rate = 0}).fadeAt(90_ticks, "cutEndVornal08"_room);
}

void launch(RoomSetup& room) {
  room.add<objFX_shake>();
  scene(room)
      .shows("sprCutEndVornal08"_spr, {.holdAt = 8})
      .fadeAt(60_ticks, "cutEndVornal09"_room, FadeColour::white);
}

void climb(RoomSetup& room) {
  scene(room)
      .shows("sprCutEndVornal09"_spr, {.rate = 0})
      .fadeAt(90_ticks, "cutEndVornal10"_room, FadeColour::white);
}

/// The Wren, climbing: she keeps her place in the view as it rises, and bobs.
class Wren : public objCutParent {
 public:
  explicit Wren(Game& owner) : objCutParent(owner), viewAt_(world.camera.position.y) {
    sprite = "sprCutEndVornal10"_spr;
    frameRate = perTick(0.3);
    depth = -100;
  }

  void step() override {
    position.y += world.camera.position.y - viewAt_;
    viewAt_ = world.camera.position.y;
  }

 private:
  double viewAt_;
  Bob bob_{this, 6_ticks};
};

/// A ring of what was the ground, turning slowly about a point below the room.
class RockRing : public objCutParent {
 public:
  RockRing(Game& owner, Sprite picture, double degreesPerTick)
      : objCutParent(owner), turn_(perTick(degreesPerTick)) {
    sprite = picture;
    depth = 700;
  }

  void step() override { angle += turn_; }

 private:
  double turn_;
};

/// The last shot. The view climbs from the foot of the room at a steady pixel a tick; once its top has
/// risen to 100 the clouds speed up, and six seconds later the logo comes.
class objCutEndVornal10 : public objCutParent {
 public:
  explicit objCutEndVornal10(Game& owner) : objCutParent(owner) {
    state.beginScene();
    world.camera.position = {0, static_cast<double>(world.plan().size.height - world.camera.size.height)};
    after(90_ticks, [this] {
      for (const Sound rumble : rumbleLoops)
        if (game.mixer.playing(rumble)) game.mixer.setGain(rumble, 0, 2000);
    });
    after(160_ticks, [this] {
      for (const Sound rumble : rumbleLoops)
        if (game.mixer.playing(rumble)) game.mixer.stop(rumble);
    });
  }

  void step() override {
    rt::Camera& camera = world.camera;
    camera.position.y = std::max(0.0, camera.position.y - perTick(1));
    if (!checkView_ || rt::greater(camera.position.y, risen)) return;
    checkView_ = false;
    if (objBGCTRL* sky = world.find<objBGCTRL>()) sky->viewRisen = true;
    after(180_ticks, [this] {
      if (!world.exists<objTitleEndLogo>()) game.spawn<objTitleEndLogo>();
    });
  }

 private:
  static constexpr double risen = 100;
  bool checkView_ = true;  ///< Until the view has risen far enough.
};

void flight(RoomSetup& room) {
  room.add<objBGCTRL>();
  room.add<objCutEndVornal10>();
  room.place<Wren>("wren");
  constexpr std::pair<Sprite, double> rings[] = {{"sprEndVornal_rocks01"_spr, 0.1},
                                                 {"sprEndVornal_rocks02"_spr, 0.2},
                                                 {"sprEndVornal_rocks03"_spr, 0.3}};
  for (const auto& [picture, turn] : rings) room.place<RockRing>("rocks", picture, turn);
}

}  // namespace

void addVornalEnding(Rooms& rooms) {
  rooms.meet(Occasion{lastDay, DayTime::evening});
  rooms.add("cutEndVornal01"_room, liftDoor);
  rooms.add("cutEndVornal02"_room, hatch);
  rooms.add("cutEndVornal03"_room, strappingIn);
  rooms.add("cutEndVornal04"_room, seat);
  rooms.add("cutEndVornal05"_room, gear);
  rooms.add("cutEndVornal06"_room, storm);
  rooms.add("cutEndVornal07"_room, pad);
  rooms.add("cutEndVornal08"_room, launch);
  rooms.add("cutEndVornal09"_room, climb);
  rooms.add("cutEndVornal10"_room, flight);
}

}  // namespace vq
