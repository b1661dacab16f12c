#pragma once

#include <map>
#include <string>

#include "game/text/text_library.h"
#include "runtime/log.h"

namespace vq {

struct Cell {
  int row;
  int column;
};

// The rows of a table's block, counted from 1.
constexpr int pageRow(int block) { return 3 * block - 2; }
constexpr int answerRow(int block) { return 3 * block - 1; }
constexpr int replyRow(int block) { return 3 * block; }

/// The texts as the player reads them: in one language, with the placeholders filled in from the
/// values of the last build. A text that is missing reads as empty, and is logged.
class Texts {
 public:
  Texts(const TextLibrary& library, const rt::Log& log) : library_(library), log_(log) {}

  /// Keeps the language in force when given a number that is none of the four.
  void setLanguage(Language language);
  /// From now on `{placeholder}` reads as `value`.
  void embed(std::string_view placeholder, std::string value);

  std::string operator[](TextName value) const { return line(value, {0, 0}).text; }
  std::string at(TextName list, int position) const { return line(list, {0, position}).text; }
  std::string at(TextName table, Cell cell) const { return line(table, cell).text; }
  Line line(TextName table, Cell cell) const;

  bool has(TextName name, Cell cell = {0, 0}) const;
  /// How many cells a row has, skipped ones included.
  int rowLength(TextName table, int row) const;
  /// The library's own name for one that was put together; unset when English has no such text.
  TextName find(std::string_view name) const;

 private:
  std::string fillIn(std::string_view text) const;

  const TextLibrary& library_;
  const rt::Log& log_;
  Language language_ = Language::english;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace vq
