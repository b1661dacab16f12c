#pragma once

#include <functional>
#include <map>
#include <optional>

#include <algorithm>
#include <initializer_list>
#include "game/core/story_types.h"
#include "game/ids/ids.h"

namespace vq {

class RoomSetup;

using RoomList = std::initializer_list<Room>;

constexpr bool isAmong(Room room, RoomList rooms) { return std::ranges::find(rooms, room) != rooms.end(); }

/// A day of the story and a time of that day.
struct Moment {
  int day;
  DayTime time;

  auto operator<=>(const Moment&) const = default;
};

/// When the story brings the player into a room: first at `day` and `time`, and at any moment from `from`
/// to `until` (only the home base's rooms are met over a stretch). Tests and tools visit a room at these.
struct Occasion {
  int day;
  DayTime time = DayTime::mission;
  Moment from{day, time};
  Moment until = from;
};

struct RoomDef {
  std::function<void(RoomSetup&)> setUp;
  /// Unset takes the plan of the room's own name, or a black screen when there is none.
  rt::Plan plan;
  std::optional<Occasion> occasion;
};

/// The rooms that exist.
class Rooms {
 public:
  /// Throws FatalError when the room is there already.
  void add(Room room, std::function<void(RoomSetup&)> setUp, rt::Plan plan = {});
  /// For tests and tools that stand in for a room. The room keeps its occasion.
  void replace(Room room, std::function<void(RoomSetup&)> setUp, rt::Plan plan = {});
  /// The rooms added from now on are met at this occasion, until the next call.
  void meet(std::optional<Occasion> occasion) { meeting_ = occasion; }
  /// Throws FatalError naming a room that does not exist.
  const RoomDef& operator[](Room room) const;
  bool has(Room room) const { return rooms_.contains(room); }
  const std::map<Room, RoomDef>& all() const { return rooms_; }

 private:
  std::map<Room, RoomDef> rooms_;
  std::optional<Occasion> meeting_;
};

}  // namespace vq
