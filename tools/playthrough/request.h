#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "game/core/story_types.h"

namespace playthrough {

enum class InputKind { keyboard, mouse, pad, touch };

/// The command line.
struct Request {
  int seed = 1;
  InputKind input = InputKind::keyboard;
  vq::Language language = vq::Language::english;
  int untilDay = vq::stormDay + 1;
  bool restart = false;
  bool chaos = false;
  bool log = false;
  /// Gives the answers that the achievements count.
  bool aim = false;
  // Each is left to the seed when it is not set.
  std::optional<vq::Ending> ending = {};
  std::optional<vq::Partner> partner = {};  ///< Of all three mega dates.
  // Each is empty when it is not wanted.
  std::filesystem::path saves = {};
  std::filesystem::path transcript = {};
  std::filesystem::path shots = {};

  /// Throws std::invalid_argument with the usage.
  static Request parse(std::span<char*> words);
};

}  // namespace playthrough
