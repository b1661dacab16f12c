#pragma once

#include <optional>
#include <utility>

#include "game/core/achievement_rules.h"
#include "game/core/build_target.h"
#include "game/core/constants.h"
#include "game/core/mission_def.h"
#include "game/core/passcodes.h"
#include "game/core/progress.h"
#include "game/core/rooms.h"
#include "game/core/services.h"
#include "game/core/state.h"
#include "game/text/texts.h"
#include "runtime/path_grid.h"
#include "runtime/world.h"

namespace vq {

using rt::Draw;
using rt::Handle;
using rt::Timer;

/// The rooms, the missions and the words: what the generic objects are given, and never include.
struct Content {
  Rooms rooms;
  Missions missions;
  TextLibrary texts;
  Achievements achievements;
};

/// Registers a mission, and returns the rooms: those added from now on are met at the mission's occasion.
Rooms& addMission(Content& content, MissionDef mission);

/// One run of the game, from the first room to a restart or the end. Everything is reached from here.
class Game {
 public:
  enum class Exit { none, restart, quit };

  Game(rt::Host& machine, const Content& material, BuildTarget target, Services linked = {});
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  rt::Host& host;
  rt::Input& input = host.input;
  rt::Mixer& mixer = host.mixer;
  rt::Random& random = host.random;
  const rt::Log& log = host.log;
  const Content& content;
  const BuildTarget build;
  const Services services;

  State state;
  Options options;
  Progress progress;
  Passcodes passcodes;
  Texts texts{content.texts, log};
  std::optional<rt::PathGrid> pathGrid;  ///< For tap-to-move; built shortly after each room start.
  Handle<rt::Instance> player;           ///< The avatar, once there is one.
  rt::World world;

  /// Set to end this run when the frame is over.
  Exit exit = Exit::none;

  void start(Room first = "setup"_room) { world.start(positionOf(first)); }

  Room room() const { return idAt<Room>(world.room()); }
  void goTo(Room room) { world.goTo(positionOf(room)); }
  /// Also moves the player, if there is one, to the destination's point.
  void goTo(Destination destination);
  /// Without a point the player stays where they are.
  void goTo(Room room, std::optional<Vec> point) { point ? goTo({room, *point}) : goTo(room); }
  /// The picture that a room is drawn by.
  const rt::PlanInfo& planOf(Room room) const;
  /// Draws a room's layers and props unseen, so that their pictures are decoded, and made textures, before
  /// the frame that shows them.
  void readyPicturesOf(Room room, Draw& draw) const;
  /// This room and the player's place in it.
  Destination here() const { return {room(), player ? player->position : Vec{}}; }

  /// Creates a `Kind(game, arguments...)` at a place and runs its `create`.
  template <typename Kind, typename... Arguments>
  Kind& spawnAt(Vec position, Arguments&&... arguments) {
    return adopt(new Kind(*this, std::forward<Arguments>(arguments)...), {position.x, position.y, 0, 0});
  }

  template <typename Kind, typename... Arguments>
  Kind& spawn(Arguments&&... arguments) {
    return spawnAt<Kind>({}, std::forward<Arguments>(arguments)...);
  }

  /// The instance of a kind, created if there is none.
  template <typename Kind, typename... Arguments>
  Kind& ensure(Arguments&&... arguments) {
    Kind* existing = world.find<Kind>();
    return existing ? *existing : spawn<Kind>(std::forward<Arguments>(arguments)...);
  }

  /// Plays a sound once at the effects volume, or a share of it.
  void playEffect(Sound sound, double share = 1);
  /// The same, looping.
  void loopEffect(Sound sound, double share = 1);
  /// Starts a loop in silence, and brings it up to `gain`.
  void fadeInLoop(Sound sound, double gain, int milliseconds, int priority = 1);

  /// The pad whose buttons are read.
  const rt::Pad& pad() const { return input.pad(state.whichPad); }

 private:
  friend class RoomSetup;

  /// Takes over a new instance. It stands at the foot of `spot`, which is its mask if it has a size.
  template <typename Kind>
  Kind& adopt(Kind* instance, Rect spot) {
    own(instance, spot);
    return *instance;
  }

  void own(rt::Instance* instance, Rect spot);
  void buildRoom(Room room);

  const rt::PlanInfo blankPlan_;
};

/// The base of everything in the game's rooms.
class Object : public rt::Instance {
 public:
  explicit Object(Game& owner)
      : Instance(owner.world), game(owner), state(owner.state), progress(owner.progress) {}

 protected:
  Game& game;
  State& state;
  Progress& progress;
};

}  // namespace vq
