#include "game/world/landing.h"

#include "game/core/scenery.h"
#include "game/presentation/background.h"
#include "game/presentation/markers.h"
#include "game/presentation/weather.h"
#include "game/save/checkpoint.h"
#include "game/story/missions.h"
#include "game/world/home/hotspots.h"
#include "runtime/error.h"

namespace vq {
namespace {

constexpr int outdoorShadow = 6;

// Measured from the start point.
constexpr Vec shuttleFoot{30, -14};
constexpr Vec shuttleRoof{18, -62};
constexpr Rect ramp{-18, -12, 36, 20};

class objMissionShip : public objNonSol {
 public:
  explicit objMissionShip(Game& owner) : objNonSol(owner, "sprMissionShip"_spr) { frameRate = perTick(0.2); }
};

void parkShuttle(RoomSetup& room, Vec start) {
  room.place<objMissionShip>(start + shuttleFoot);
  room.place<objRainSplashGen>(start + shuttleRoof).depth = -2;
  room.place<objMissionSelect>(Rect{start.x + ramp.x, start.y + ramp.y, ramp.width, ramp.height});
}

objSoundBGM& startRain(RoomSetup& room) {
  room.add<objBGCTRL>();
  room.add<objBGweather>();
  room.add<objPlayerSFX>(Splashes{.rainSplash = true});
  room.add<objGUIshadow>(outdoorShadow);
  room.state.currentAmb[0] = "sndAmbRain1"_snd;
  objSoundBGM& sound = room.add<objSoundBGM>();
  return sound.loop({.useSound = "sndAmbRain1"_snd, .channel = Channel::music, .thisRoomSFX = true});
}

}  // namespace

objSoundBGM& landing(RoomSetup& room, const Landing& settings) {
  const MissionDef* mission = room.game.content.missions.startingIn(room.id());
  if (!mission) throw rt::FatalError(fmt::format("no mission starts in {}", nameOf(room.id())));

  room.add<objMissionStart>();
  room.add<objCTRLcheckpoint>();
  parkShuttle(room, mission->start.point);

  // The talks cover the whole room, since a door or a saved game may put the player anywhere in it.
  const auto [width, height] = room.game.world.plan().size;
  const Rect everywhere = Rect::between({}, {width * 1.0, height * 1.0});
  if (!room.done(mission->doneKey)) {
    trigger(room, everywhere, settings.intro);
    if (settings.wayIn) openExit(room, "way-in", *settings.wayIn);
  } else if (settings.closing) {
    trigger(room, everywhere, *settings.closing);
  }
  return startRain(room);
}

}  // namespace vq
