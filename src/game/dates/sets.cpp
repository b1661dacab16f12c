/*
 * Chooses the picture behind a shot and fills a room with what moves, sounds and glows in it. Most
 * moving scenery hangs on named spots in the room's plan, so a picture without the spot simply
 * goes without; birds and snow go by the set instead. The camera moves depend on a spot as well.
 */
#include "game/dates/sets.h"

#include <utility>

#include "game/presentation/background.h"
#include "game/presentation/bob.h"
#include "game/presentation/particles.h"
#include "game/presentation/sound/room_sound.h"
#include "game/presentation/weather.h"

namespace vq::dates {
namespace {

constexpr int skyPropDepth = 750;
constexpr int snowDepth = 100;  ///< Behind the faces, where a flake would pass for a tear.

/// The cloud over the lookout.
class objMD02cloudL : public Object {
 public:
  explicit objMD02cloudL(Game& owner) : Object(owner) {
    sprite = "sprMD02cloudL"_spr;
    depth = skyPropDepth;
  }

 private:
  Bob bob_{this, 10_ticks};
};

/// A ring of what was the planet.
class objMD03rocks : public Object {
 public:
  objMD03rocks(Game& owner, Sprite picture, double degreesPerTick)
      : Object(owner), turn_(perTick(degreesPerTick)) {
    sprite = picture;
    depth = skyPropDepth;
  }

  // The angle just keeps adding up; `perTick` has already turned the table's degrees per tick into
  // the amount for one step.
  void step() override { angle += turn_; }

 private:
  double turn_;
};

// The four pictures are placed on the same spot, one over the other, and drift apart by their
// speeds, though the first and the last turn alike.
constexpr std::pair<Sprite, double> rocks[] = {{"sprMegadate03_rocks01"_spr, 0.1},
                                               {"sprMegadate03_rocks02"_spr, 0.2},
                                               {"sprMegadate03_rocks03"_spr, 0.3},
                                               {"sprMegadate03_rocks04"_spr, 0.1}};

/// Moves the view's corner, at so many pixels a frame.
void pan(RoomSetup& room, Vec from, Vec to, double speed) {
  rt::Camera& camera = room.game.world.camera;
  camera.position = from;
  // The target is an object for the middle of the view, while `to` is a corner, hence the half
  // size. With a view of 320 by 180 and a corner at (400, 100), the object stands at (560, 190).
  camera.target = room.place<Object>(to + Vec{camera.size.width / 2.0, camera.size.height / 2.0});
  camera.speed = Vec{speed, speed};
}

}  // namespace

rt::Plan Set::planOf(Shot shot) const {
  switch (shot) {
    case Shot::establishing: return opening;
    case Shot::medium: return medium;
    case Shot::closeUp: return closeUp;
    // The long, reverse and group shots end up here.
    default: return wide;
  }
}

bool hasSpot(const RoomSetup& room, std::string_view name) {
  return room.game.world.plan().spots.contains(name);
}

void dress(RoomSetup& room, const Set& set) {
  room.add<objSoundBGM>().theme(set.music);
  if (&set == &farm) room.add<objCTRLbirds>();
  if (&set == &aurora) room.add<objBGweather>().depth = snowDepth;
  if (hasSpot(room, "cloud")) room.place<objMD02cloudL>("cloud");
  if (hasSpot(room, "backdrop")) room.place<objBGdateGoodbye_03>("backdrop", "sprBGdateGoodbye_03"_spr);
  if (hasSpot(room, "rocks"))
    for (const auto& [picture, turn] : rocks) room.place<objMD03rocks>("rocks", picture, turn);
}

void light(RoomSetup& room, const Set& set, Shot shot) {
  // The four home sets have no lighting, so they get no light object.
  if (set.lighting && shot != Shot::group) room.add<objDateLight>(*set.lighting);
}

void panIn(RoomSetup& room) {
  // Without a `view` spot the camera is left as it is, here and in `panAway`.
  if (hasSpot(room, "view")) pan(room, {}, room.area("view").corner(), 1);
}

void panAway(RoomSetup& room) {
  if (hasSpot(room, "view")) pan(room, room.area("view").corner(), {}, perTick(0.5));
}

}  // namespace vq::dates
