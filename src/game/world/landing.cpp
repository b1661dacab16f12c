#include "game/world/landing.h"

#include <algorithm>
#include <cmath>

#include "game/core/scenery.h"
#include "game/dialogue/text_box.h"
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

/// The most that the view moves in a frame while it travels, and the share of what is left that it
/// covers: it starts briskly and slows as it comes in.
constexpr double fastestPan = 4;
constexpr double panShare = 0.125;

}  // namespace

objViewHold::objViewHold(Game& owner, Rect shown, const Talker& talk)
    : Object(owner), shown_(shown), talk_(talk) {}

std::optional<Rect> objViewHold::holding() const {
  if (phase_ != Phase::showing) return std::nullopt;
  return shown_;
}

Vec objViewHold::restingCorner(Rect seen) const {
  const rt::Camera& camera = world.camera;
  const auto [width, height] = world.plan().size;
  const double panelFoot = (State::guiBM + 1.0) / State::uuDif;
  // As near as it can stay to where the player is seen from, with the spot wholly shown below the panel.
  const auto nearest = [](double from, double lowest, double highest, int view, int room) {
    const double corner = lowest > highest ? highest : std::clamp(from, lowest, highest);
    return std::clamp(corner, 0.0, std::max(room - view, 0) * 1.0);
  };
  const Vec from =
      camera.cornerCentredOn(game.player ? game.player->position : seen.centre(), world.plan().size);
  return {
      nearest(from.x, seen.right() - camera.size.width, seen.x, camera.size.width, width),
      nearest(from.y, seen.bottom() - camera.size.height, seen.y - panelFoot, camera.size.height, height)};
}

void objViewHold::paceTo(Vec corner) {
  rt::Camera& camera = world.camera;
  const auto pace = [](double left) {
    return std::clamp(std::round(std::abs(left) * panShare), 1.0, fastestPan);
  };
  const Vec left = corner - camera.position;
  camera.speed = Vec{pace(left.x), pace(left.y)};
}

void objViewHold::step() {
  const auto* box = world.find<objTextBox>();
  const bool open = talk_ && box && box->curObj() == talk_.get();
  // The talk has gone unheard: it was heard on an earlier visit.
  if (phase_ == Phase::waiting && !talk_) return remove();
  if (phase_ == Phase::waiting && open) {
    phase_ = Phase::showing;
    world.camera.target = this;
  }
  if (phase_ == Phase::showing && !open) {
    phase_ = Phase::returning;
    world.camera.target = game.player;
  }
  if (phase_ != Phase::waiting) state.holds.take(Hold::camera);
}

void objViewHold::endStep() {
  rt::Camera& camera = world.camera;
  if (phase_ == Phase::showing) {
    const Vec corner = restingCorner(shown_);
    position = corner + Vec{camera.size.width / 2.0, camera.size.height / 2.0};
    return paceTo(corner);
  }
  if (phase_ != Phase::returning || !game.player) return;
  const Vec corner = camera.cornerCentredOn(game.player->position, world.plan().size);
  if (rt::equal(camera.position.x, corner.x) && rt::equal(camera.position.y, corner.y)) {
    camera.speed.reset();
    state.holds.release(Hold::camera);
    return remove();
  }
  // The camera follows the player again; only its pace is set here.
  paceTo(corner);
}

void objViewHold::roomEnd() { state.holds.release(Hold::camera); }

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
    const objTriggerVert1& intro = trigger(room, everywhere, settings.intro);
    if (!settings.introShows.empty()) room.add<objViewHold>(room.area(settings.introShows), intro);
    if (settings.wayIn) openExit(room, "way-in", *settings.wayIn);
  } else if (settings.closing) {
    trigger(room, everywhere, *settings.closing);
  }
  return startRain(room);
}

}  // namespace vq
