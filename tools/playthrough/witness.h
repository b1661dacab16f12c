#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "game/dialogue/text_box.h"
#include "playthrough/clues.h"

namespace playthrough {

/// Follows what the game shows: writes the transcript, collects the clues, and objects to what no player
/// should ever see.
class Witness {
 public:
  /// An empty path asks for no transcript.
  explicit Witness(const std::filesystem::path& transcript);

  const Clues& clues() const { return clues_; }
  std::size_t roomsSeen() const { return rooms_.size(); }

  /// Looks at the frame that has just run. Throws std::runtime_error at a fault.
  void watch(vq::Game& game);
  /// Takes a line of the diagnostic channel.
  void overhear(std::string_view line);
  /// Adds a remark of the tool's own to the transcript.
  void remark(std::string_view words);

 private:
  void watchLabel(const vq::State& state);
  void watchText(vq::Game& game);
  void record(std::string_view mark, std::string text);

  std::ofstream transcript_;
  Clues clues_;
  std::set<vq::Room> rooms_;
  std::optional<std::string> complaint_;

  // What was on show in the frame before.
  std::optional<vq::Room> room_;
  std::optional<int> day_;
  std::string label_;
  std::optional<std::string> page_;
  bool asking_ = false;
};

}  // namespace playthrough
