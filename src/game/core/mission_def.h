#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "game/core/progress.h"
#include "game/core/rooms.h"
#include "game/core/story_types.h"

namespace vq {

class Game;
class GoalCheck;
enum class NamedTrigger;
struct TriggerSettings;

/// What one of a mission's named triggers may say on this visit. Nothing: it has no place in the room.
struct NamedTalk {
  NamedTrigger name;
  std::function<std::vector<TriggerSettings>(Game&)> talks;
};

/// The sound groups that a room loads and unloads as it is entered.
struct SoundSwap {
  std::vector<SoundGroup> load;
  std::vector<SoundGroup> unload;
};

/// A save made in one of `rooms`, once `reached` says so, resumes at `resume`.
struct MidPoint {
  std::vector<Room> rooms;
  Destination resume;
  std::function<bool(const Game&)> reached = {};  ///< Empty: always.
};

/// A play room whose story scene begins once `trigger` is done, unless `seen` is.
struct SceneWatch {
  Room room;
  Key trigger;
  Key seen;  ///< Unset where the scene leaves the room behind for good.
  Room scene;
  std::optional<Vec> arrival = {};  ///< Unset: where the player stands.
  bool arrivesAtEntrance = false;   ///< Or where they came into the room.
  bool returns = true;
  std::optional<Ticks> wait = {};  ///< Time to take in what has just happened.
};

/// A blank room that empties the texture cache between two heavy stretches, then goes on to `next`.
struct Flush {
  Room room;
  Room next;
  std::optional<SoundSwap> sounds = {};  ///< Set: the room swaps these groups before it goes on.
  bool intoBuilding = false;  ///< The way into or out of a large building, after which play goes straight on.
  Ticks wait = 30_ticks;
  bool white = false;
};

/// The flushes into a large building and out again. Inside, the sounds that the areas share are set aside,
/// and on the way out the mission's own.
std::vector<Flush> buildingFlushes(Room wayIn, Room inside, Room wayOut, Room outside, SoundGroup mission);

/// Everything that the generic code needs to know of one mission. Each mission's folder fills in one.
struct MissionDef {
  Mission mission;
  Destination start;  ///< Where the shuttle lands, and where a save from before the first door resumes.
  Room missionCP2;    ///< Where a save from the middle resumes.
  SoundGroup missionAudio;
  Key doneKey;                             ///< Unset for the rift, which ends by itself.
  Room date;                               ///< The first room of that evening's date.
  std::optional<Destination> wayOut = {};  ///< Where a save after the mission is done resumes.
  int parts = 0;                           ///< How many parts are still to find when the story starts.
  Key reminder = {};                       ///< Said when a save from the middle is continued in `missionCP2`.
  /// When the tests meet its rooms: the day on which one order of the story flies there.
  Occasion occasion = {firstDay};

  /// Run every frame while the mission is under way, and at each start and end of a room.
  std::function<void(GoalCheck&)> goals = {};
  std::function<void(Game&)> goalsAtRoomStart = {};
  std::function<void(Game&)> goalsAtRoomEnd = {};

  std::vector<NamedTalk> triggers = {};
  std::vector<MidPoint> midPoints = {};
  std::vector<SceneWatch> watches = {};
  std::vector<Flush> flushes = {};
};

/// The missions, in the order of the mission table's rows and columns.
class Missions {
 public:
  /// Throws FatalError when the mission is there already.
  void add(MissionDef mission);

  std::span<const MissionDef> all() const { return missions_; }
  /// Throws FatalError for a cell of the table that holds no mission.
  const MissionDef& at(Mission mission) const;
  /// Null when no mission starts there.
  const MissionDef* startingIn(Room room) const;
  const MidPoint* midPointIn(Room room) const;
  const SceneWatch* watchIn(Room room) const;
  const Flush* flushIn(Room room) const;
  const NamedTalk* talkNamed(NamedTrigger name) const;

  /// Sets each mission's count of parts still to find to its start.
  void countParts(MissionTable<int>& left) const;

 private:
  std::vector<MissionDef> missions_;
};

}  // namespace vq
