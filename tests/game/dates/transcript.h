#pragma once

#include <set>
#include <string>
#include <utility>

#include "game/dialogue/talk.h"

namespace vq::test {

/// Several playings of one date, to be read. After the first, it keeps only what is new and what led to it.
class Transcript {
 public:
  void begin(const std::string& heading);
  void page(Room room, const Line& line);
  void answer(Room room, const Answers& offered, Choice taken);

  /// Whether these words were on the screen.
  bool has(const std::string& words) const { return words_.contains(words); }
  /// Writes `name`.txt into the folder that the variable VQ_TRANSCRIPTS names, if it is set.
  void save(const std::string& name) const;

 private:
  void add(Room room, const std::string& line);

  std::string text_;
  std::set<std::string> words_;
  std::set<std::pair<Room, std::string>> written_;
  std::string heading_;  ///< Held back until the playing brings something new.
  std::string place_;
  std::string lastPage_;  ///< If it was left out.
  std::string lastAnswer_;
};

}  // namespace vq::test
