#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/room_setup.h"

namespace gallery {

/// Some effects at work, in the room whose rules they are to follow.
struct Exhibit {
  std::string name;
  vq::Room room;
  rt::Plan backdrop;
  int frames;  ///< Until it looks its best.
  std::function<void(vq::RoomSetup&)> setUp;
  /// For a room that is still to come, when the story will meet it.
  std::optional<vq::Occasion> occasion = {};
};

std::vector<Exhibit> exhibits();

}  // namespace gallery
