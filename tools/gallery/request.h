#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/core/game.h"

namespace gallery {

/// What the command line asks for. What is unset follows from the room.
struct Request {
  std::filesystem::path folder;
  std::vector<std::string> patterns;
  rt::Size size{1280, 720};
  bool plan = false;
  bool effects = false;

  std::optional<int> day;
  std::optional<vq::DayTime> time;
  std::optional<vq::Mission> mission;
  std::optional<vq::Partner> partner;
  vq::Language language = vq::Language::english;
  vq::Target target = vq::Target::desktop;
  std::vector<std::pair<vq::Key, int>> keys;
  std::optional<rt::Vec> at;

  int frames = 150;  ///< Before the first press, and after each.
  std::vector<rt::Key> presses;
  std::optional<int> every;

  /// Throws std::invalid_argument with the fault and the usage.
  static Request parse(std::span<char*> arguments);
  /// Throws std::invalid_argument for a pattern that matches no room.
  std::vector<vq::Room> roomsAmong(const vq::Rooms& rooms) const;
};

}  // namespace gallery
