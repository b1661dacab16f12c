#include "game/core/rooms.h"

#include <fmt/core.h>

#include <utility>

#include "runtime/error.h"

namespace vq {

void Rooms::add(Room room, std::function<void(RoomSetup&)> setUp, rt::Plan plan) {
  if (has(room)) throw rt::FatalError(fmt::format("the room {} is defined twice", nameOf(room)));
  replace(room, std::move(setUp), plan);
}

void Rooms::replace(Room room, std::function<void(RoomSetup&)> setUp, rt::Plan plan) {
  const std::optional<Occasion> occasion = has(room) ? rooms_.at(room).occasion : meeting_;
  rooms_[room] = {std::move(setUp), plan, occasion};
}

const RoomDef& Rooms::operator[](Room room) const {
  if (!has(room)) throw rt::FatalError(fmt::format("this version of the game has no room {}", nameOf(room)));
  return rooms_.at(room);
}

}  // namespace vq
