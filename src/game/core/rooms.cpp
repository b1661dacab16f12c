/*
 * Stores how each room is set up apart from its traits, so a room can be described before it is
 * added, or replaced without losing its description. Adding or describing one twice throws.
 */
#include "game/core/rooms.h"

#include <fmt/core.h>

#include <utility>

#include "runtime/error.h"

namespace vq {

void Rooms::add(Room room, std::function<void(RoomSetup&)> setUp, rt::Plan plan) {
  if (has(room)) throw rt::FatalError(fmt::format("the room {} is defined twice", nameOf(room)));
  replace(room, std::move(setUp), plan);
}

void Rooms::add(Room room, std::function<void(RoomSetup&)> setUp, RoomTraits traits, rt::Plan plan) {
  add(room, std::move(setUp), plan);
  describe(room, std::move(traits));
}

void Rooms::replace(Room room, std::function<void(RoomSetup&)> setUp, rt::Plan plan) {
  // Read before the entry is overwritten: a room that exists keeps its own occasion, and a new one
  // takes the occasion set by the last call to meet.
  const std::optional<Occasion> occasion = has(room) ? rooms_.at(room).occasion : meeting_;
  rooms_[room] = {std::move(setUp), plan, occasion};
}

void Rooms::describe(Room room, RoomTraits traits) {
  if (!traits_.emplace(room, std::move(traits)).second)
    throw rt::FatalError(fmt::format("the room {} is described twice", nameOf(room)));
}

const RoomDef& Rooms::operator[](Room room) const {
  if (!has(room)) throw rt::FatalError(fmt::format("this version of the game has no room {}", nameOf(room)));
  return rooms_.at(room);
}

const RoomTraits& Rooms::traitsOf(Room room) const {
  // Shared by all undescribed rooms, and static so that the returned reference stays valid.
  static const RoomTraits usual;
  const auto found = traits_.find(room);
  return found == traits_.end() ? usual : found->second;
}

}  // namespace vq
