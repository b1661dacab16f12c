#pragma once

#include <functional>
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
};

std::vector<Exhibit> exhibits();

}  // namespace gallery
