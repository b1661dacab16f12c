/*
 * Loads the TOML files of the language folders into one table per language, keyed by the number of
 * a text's name, and looks lines up there. Loading goes from file to entry to rows to lines, and a
 * line may open with stage directions. A malformed file, an unknown row or a taken name ends in a
 * FatalError that gives path and line. A lookup that finds nothing gives null.
 */
#include "game/text/text_library.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/error.h"

namespace vq {
namespace {

// In the order of Language, whose values are taken from these positions.
constexpr std::string_view languageFolders[] = {"en", "es", "fr", "ja"};
// Position matters here too: the index is cast to Emotion, so "sad" must be its value 1.
constexpr std::string_view moods[] = {"normal",      "sad",        "happy", "surprised",
                                      "embarrassed", "determined", "crying"};
constexpr std::string_view rowsOfABlock[] = {"pages", "answers", "replies"};

[[noreturn]] void fail(const toml::source_region& where, std::string_view what) {
  throw rt::FatalError(fmt::format("{}:{}: {}", where.path ? *where.path : "", where.begin.line, what));
}

/// Takes the stage directions off the front of a text. Other bracketed openings are words like any.
Line readLine(const toml::node& node) {
  if (!node.is_string()) fail(node.source(), "expected a text");
  const Line plain{node.as_string()->get()};
  const std::size_t end = plain.text.find("] ");
  if (!plain.text.starts_with('[') || end == std::string::npos) return plain;

  Line directed{plain.text.substr(end + 2)};
  // For "[sad shake] No!" end is 10: the words are "sad shake" and the text is "No!". One unknown
  // word, as in "[Static] No!", gives the whole text back unchanged.
  std::istringstream words(plain.text.substr(1, end - 1));
  for (std::string word; words >> word;) {
    if (const auto mood = std::ranges::find(moods, word); mood != std::end(moods))
      directed.emotion = static_cast<Emotion>(mood - moods);
    else if (word == "shake")
      directed.shake = true;
    else
      return plain;
  }
  return directed;
}

std::vector<Line> readRow(const toml::node& node) {
  if (!node.is_array()) return {readLine(node)};
  std::vector<Line> row;
  for (const toml::node& cell : *node.as_array()) row.push_back(readLine(cell));
  return row;
}

std::size_t rowNumber(const toml::key& key) {
  const std::string_view name = key.str();
  if (name == "head") return 0;
  for (std::size_t row = 0; row < std::size(rowsOfABlock); ++row) {
    if (!name.starts_with(rowsOfABlock[row])) continue;
    const std::string_view digits = name.substr(rowsOfABlock[row].size());
    unsigned char block = 1;
    const auto read = std::from_chars(digits.begin(), digits.end(), block);
    // Row 0 is the head, and a block takes three rows: pages is 1, answers 2, replies 3, and
    // pages2 is 3 * 1 + 0 + 1 = 4. A name without digits means block 1, since from_chars then
    // stops at the end and leaves block alone.
    if (read.ptr == digits.end() && block > 0) return 3 * (block - 1u) + row + 1;
  }
  fail(key.source(), fmt::format("'{}' is no row of a table", name));
}

std::vector<std::vector<Line>> readRows(const toml::node& node) {
  if (!node.is_table()) return {readRow(node)};
  std::vector<std::vector<Line>> rows;
  for (const auto& [key, cells] : *node.as_table()) {
    const std::size_t row = rowNumber(key);
    // Keys need not come in row order, so a later one must not shrink the table; rows that no key
    // names stay empty.
    rows.resize(std::max(rows.size(), row + 1));
    rows[row] = readRow(cells);
  }
  return rows;
}

}  // namespace

TextLibrary TextLibrary::load(const std::string& folder) {
  namespace fs = std::filesystem;
  TextLibrary library;
  for (std::size_t language = 0; language < std::size(languageFolders); ++language) {
    // With an error code, a missing folder yields no files instead of an exception, so a language
    // may be absent; English may not.
    std::error_code absent;
    for (const auto& file :
         fs::recursive_directory_iterator(fs::path(folder) / languageFolders[language], absent)) {
      if (file.path().extension() != ".toml") continue;
      std::ifstream in(file.path());
      if (!in) throw rt::FatalError(fmt::format("cannot read {}", file.path().string()));
      std::ostringstream content;
      content << in.rdbuf();
      library.parse(static_cast<Language>(language), content.str(), file.path());
    }
  }
  if (library.entries(Language::english).empty()) throw rt::FatalError(fmt::format("no texts in {}", folder));
  return library;
}

void TextLibrary::parse(Language language, std::string_view toml, const std::string& source) {
  try {
    for (const auto& [key, node] : toml::parse(toml, source)) {
      const auto [entry, isNew] = languages_[indexOf(language)].try_emplace(rt::numberOf(key.str()));
      // A language's files share one table, so a name repeated in another file stops the load.
      if (!isNew)
        fail(key.source(), fmt::format("the name '{}' is taken by '{}'", key.str(), entry->second.name));
      entry->second = {std::string(key.str()), readRows(node)};
    }
  } catch (const toml::parse_error& error) {
    fail(error.source(), error.description());
  }
}

const Line* TextLibrary::find(Language language, TextName name, int row, int column) const {
  const auto entry = entries(language).find(name.number());
  if (entry == entries(language).end()) return nullptr;
  const auto& rows = entry->second.rows;
  if (indexOf(row) >= rows.size() || indexOf(column) >= rows[indexOf(row)].size()) return nullptr;
  const Line& line = rows[indexOf(row)][indexOf(column)];
  // An empty text counts as missing, as does a row that the file skipped.
  return line.text.empty() ? nullptr : &line;
}

}  // namespace vq
