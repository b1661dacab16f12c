/*
 * Ties one run of the game to the machine and the content. The constructor readies the state, the
 * sounds and the picture settings, and gives the world a callback that builds a room whenever one
 * is entered. Building picks the plan, spawns its props and then runs the room's own setup, which
 * can therefore rely on the props being there. New instances pass through `own`, which hands them
 * to the world.
 */
#include "game/core/game.h"

#include "game/core/room_setup.h"
#include "game/core/scenery.h"

namespace vq {
namespace {

rt::PlanInfo blankPlan() {
  rt::PlanInfo plan;
  plan.size = {320, 180};
  return plan;
}

}  // namespace

Rooms& addMission(Content& content, MissionDef mission) {
  // The occasion is read before the mission is moved away on the next line.
  content.rooms.meet(mission.occasion);
  content.missions.add(std::move(mission));
  return content.rooms;
}

Game::Game(rt::Host& machine, const Content& material, BuildTarget target, Services linked)
    : host(machine),
      content(material),
      build(target),
      services(linked),
      world(machine, [this](int room) { buildRoom(idAt<Room>(room)); }),
      blankPlan_(blankPlan()) {
  content.missions.countParts(state.missionItems);
  std::vector<rt::SoundDef> sounds;
  for (const Sound sound : allSounds()) {
    sounds.push_back({host.catalog.findSound(nameOf(sound)), number(soundGroupOf(sound))});
  }
  mixer.reset(std::move(sounds));
  // The host outlives a run, so settings such as the texture flush asked for on quitting must not
  // reach the next one.
  host.picture = {};
}

void Game::goTo(Destination destination) {
  goTo(destination.room);
  if (!player) return;
  // A path from the old room would otherwise pull the player away from the new point.
  player->stopPath();
  player->position = destination.point;
}

void Game::playEffect(Sound sound, double share) {
  mixer.play(sound);
  mixer.setGain(sound, options.SFXvol * share);
}

void Game::loopEffect(Sound sound, double share) {
  mixer.loop(sound);
  mixer.setGain(sound, options.SFXvol * share);
}

void Game::fadeInLoop(Sound sound, double gain, int milliseconds, int priority) {
  mixer.loop(sound, priority);
  // Silenced first, so that the ramp on the next line starts from zero and not from an earlier
  // gain.
  mixer.setGain(sound, 0);
  mixer.setGain(sound, gain, milliseconds);
}

void Game::own(rt::Instance* instance, Rect spot) {
  std::shared_ptr<rt::Instance> owned(instance);
  // The position is the middle of the spot's lower edge, and the mask is kept relative to it. A
  // spot from x 10 to 30 and y 40 to 60 gives the position (20, 60) and a mask from -10 to 10 and
  // -20 to 0.
  owned->position = {spot.centre().x, spot.bottom()};
  if (!spot.empty()) owned->mask = spot.moved(owned->position * -1);
  world.add(std::move(owned));
}

const rt::PlanInfo& Game::planOf(Room room) const {
  const rt::Plan chosen = content.rooms.has(room) ? content.rooms[room].plan : rt::Plan{};
  // The room's own plan comes first, then one in the catalogue with the room's name, and at last
  // the blank one, so there is always a plan to return.
  const rt::Plan plan = chosen ? chosen : host.catalog.findPlan(nameOf(room));
  return plan ? host.catalog[plan] : blankPlan_;
}

void Game::readyPicturesOf(Room room, Draw& draw) const {
  if (!content.rooms.has(room)) return;
  const rt::PlanInfo& plan = planOf(room);
  for (const rt::Layer& layer : plan.layers) draw.sprite(layer.image, {}, {.alpha = 0});
  for (const rt::Prop& prop : plan.props) draw.sprite(prop.sprite, {}, {.alpha = 0});
}

void Game::buildRoom(Room room) {
  // Strays are logged but not released, so the player stays blocked until something hands control
  // back.
  if (const std::string strays = state.holds.strays(); !strays.empty())
    log("Control held into {} by: {}", nameOf(room), strays);
  const RoomDef& definition = content.rooms[room];
  world.usePlan(planOf(room));
  // Without a floor there is nowhere to walk, and the camera isn't told to follow the player.
  if (!world.plan().floor.empty()) world.camera.target = player;
  spawnProps(*this);
  RoomSetup setup(*this);
  definition.setUp(setup);
}

}  // namespace vq
