#pragma once

#include <functional>
#include <map>

#include <algorithm>
#include <initializer_list>
#include "game/ids/ids.h"

namespace vq {

class RoomSetup;

using RoomList = std::initializer_list<Room>;

constexpr bool isAmong(Room room, RoomList rooms) { return std::ranges::find(rooms, room) != rooms.end(); }

struct RoomDef {
  std::function<void(RoomSetup&)> setUp;
  /// Unset takes the plan of the room's own name, or a black screen when there is none.
  rt::Plan plan;
};

/// The rooms that exist.
class Rooms {
 public:
  /// Throws FatalError when the room is there already.
  void add(Room room, std::function<void(RoomSetup&)> setUp, rt::Plan plan = {});
  /// For tests and tools that stand in for a room.
  void replace(Room room, std::function<void(RoomSetup&)> setUp, rt::Plan plan = {});
  /// Throws FatalError naming a room that does not exist.
  const RoomDef& operator[](Room room) const;
  bool has(Room room) const { return rooms_.contains(room); }
  const std::map<Room, RoomDef>& all() const { return rooms_; }

 private:
  std::map<Room, RoomDef> rooms_;
};

}  // namespace vq
