#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rehearsal/occasion.h"

namespace gallery {

/// What the command line asks for.
struct Request : rehearsal::Situation {
  std::filesystem::path folder;
  std::vector<std::string> patterns;
  rt::Size size{1280, 720};
  bool plan = false;
  bool effects = false;
  vq::Target target = vq::Target::desktop;

  int frames = 150;  ///< Before the first press, and after each.
  std::vector<rt::Key> presses;
  std::optional<int> every;

  /// Throws std::invalid_argument with the fault and the usage.
  static Request parse(std::span<char*> arguments);
  /// Throws std::invalid_argument for a pattern that matches no room.
  std::vector<vq::Room> roomsAmong(const vq::Rooms& rooms) const;
};

}  // namespace gallery
