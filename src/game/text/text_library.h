#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/story_types.h"

namespace vq {

/// One text, with the stage directions of a page.
struct Line {
  std::string text;
  Emotion emotion = Emotion::normal;
  bool shake = false;
};

/// The text files of all languages as they were written, placeholders and all.
class TextLibrary {
 public:
  /// A value is one cell and a list one row. An empty line is a cell that was skipped.
  struct Entry {
    std::string name;
    std::vector<std::vector<Line>> rows;
  };
  using Entries = std::map<std::uint32_t, Entry>;

  /// Reads `<folder>/<language>/**.toml`. Throws FatalError with the file and line of a fault.
  static TextLibrary load(const std::string& folder);

  /// Adds the texts of one file; `source` names it in errors.
  void parse(Language language, std::string_view toml, const std::string& source);

  const Entries& entries(Language language) const { return languages_[indexOf(language)]; }
  /// Null when the language has no such cell.
  const Line* find(Language language, TextName name, int row, int column) const;

 private:
  std::array<Entries, 4> languages_;
};

}  // namespace vq
