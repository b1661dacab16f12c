/*
 * Flattens a language's TOML files into tables of string cells and compares them with English by
 * digest. The queries and the update all read the folders anew through readTables, so nothing is
 * kept between calls except the lock on disk. translationFaults only reads that lock, and
 * updateTranslationLock rewrites it, so a stale table stays a fault until its translation changes
 * and the lock is then updated. Digests and the test for words both go through spoken, which keeps
 * moods out of every comparison.
 */
#include "bake/translations.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

namespace bake {
namespace {

// Does not end in ".toml", the ending that readTables asks for, so the lock is not taken for a
// table of texts.
constexpr std::string_view lockName = "english.lock";
constexpr std::string_view english = "en";
/// Every language reads these in English, as written: the hints and Radove's message.
constexpr std::string_view englishEverywhere[] = {"hints.toml", "home/message.toml"};

/// One table's string cells, by their place in it: "pages[2]", "head[0]", or "" for a lone string.
using Cells = std::map<std::string, std::string>;
using Tables = std::map<std::string, Cells>;

// Walks a value depth first and builds each place on the way down: pages = ["Hi", "Bye"] gives
// "pages[0]" and "pages[1]". Numbers, booleans and dates match no branch and leave no cell.
void collect(const toml::node& node, const std::string& place, Cells& cells) {
  if (const auto* text = node.as_string()) {
    cells[place] = text->get();
  } else if (const auto* array = node.as_array()) {
    for (std::size_t i = 0; i < array->size(); ++i)
      collect(*array->get(i), fmt::format("{}[{}]", place, i), cells);
  } else if (const auto* table = node.as_table()) {
    for (const auto& [key, value] : *table)
      collect(value, place.empty() ? std::string(key.str()) : place + "." + std::string(key.str()), cells);
  }
}

// Files are merged by the name of the top-level key: two files with the same table fill one entry,
// and for the same place the later file wins. A table without strings still gets an entry, with no
// cells. The flag is set for English alone, so a language that holds a table from an exempt file
// is told that English has none.
Tables readTables(const fs::path& folder, bool translatedOnly = false) {
  Tables tables;
  for (const fs::path& file : filesUnder(folder, ".toml")) {
    // The generic form has forward slashes on every platform, as the names in englishEverywhere
    // do.
    const std::string place = file.lexically_relative(folder).generic_string();
    if (translatedOnly && std::ranges::find(englishEverywhere, place) != std::end(englishEverywhere))
      continue;
    const toml::table parsed = toml::parse_file(file.string());
    for (const auto& [key, value] : parsed) collect(value, "", tables[std::string(key.str())]);
  }
  return tables;
}

/// A cell without the stage direction at its head, such as "[sad]". The English mood serves every
/// language, so a mood is nothing to translate.
std::string spoken(const std::string& cell) {
  static const std::regex direction(R"(^\[[a-z ]+\]\s*)");
  return std::regex_replace(cell, direction, "");
}

/// Words to translate, not a code, a name or a number alone: three small letters in a row.
bool wordy(const std::string& cell) {
  // The mood has to go first, or "[sad] 42" would count as words because of "sad".
  static const std::regex letters("[a-z]{3}");
  return std::regex_search(spoken(cell), letters);
}

/// What a table says, so that a mood given to an English page leaves its translations current.
std::string digestOf(const Cells& cells) {
  std::string joined;
  // The two control characters keep the parts apart; without them place "a" with text "bc" would
  // join like place "ab" with text "c". The map's order makes the result independent of the order
  // in the files. A change to the separators or to the length below makes every recorded digest
  // differ.
  for (const auto& [place, text] : cells) joined += place + '\x1f' + spoken(text) + '\x1e';
  return digest(joined).substr(0, 16);
}

struct Recorded {
  std::string english;
  std::string translation;
};
using Lock = std::map<std::string, Recorded>;

Lock readLock(const fs::path& file) {
  Lock lock;
  // Without a lock the result is empty, and each translated table that English also has is then
  // reported as changed. An entry that is not a pair is dropped, to the same effect.
  if (!fs::exists(file)) return lock;
  for (const auto& [key, value] : toml::parse_file(file.string()))
    if (const auto* pair = value.as_array(); pair && pair->size() == 2)
      lock[std::string(key.str())] = {pair->get(0)->value_or(std::string()),
                                      pair->get(1)->value_or(std::string())};
  return lock;
}

void writeLock(const fs::path& file, const Lock& lock) {
  std::ostringstream text;
  text << "# For each table, digests of the English it was translated from and of the translation.\n"
          "# Written by `bake translated`; a table whose English has changed since is stale.\n";
  // The map is sorted, so an unchanged lock is written as the same text. The quotes keep a name
  // with a dot in it one key.
  for (const auto& [table, recorded] : lock)
    text << fmt::format("\"{}\" = [\"{}\", \"{}\"]\n", table, recorded.english, recorded.translation);
  writeFile(file, text.str());
}

}  // namespace

std::vector<std::string> translatedLanguages(const fs::path& texts) {
  std::vector<std::string> languages;
  if (!fs::is_directory(texts)) return languages;
  for (const auto& entry : fs::directory_iterator(texts))
    if (entry.is_directory() && entry.path().filename() != english)
      languages.push_back(entry.path().filename().string());
  // A directory is listed in no particular order.
  std::ranges::sort(languages);
  return languages;
}

// Goes over the tables twice: from the English side for missing cells, then from the translated
// side for what the lock says.
std::vector<std::string> translationFaults(const fs::path& texts, const std::string& language) {
  const Tables englishTables = readTables(texts / english, true);
  const Tables translated = readTables(texts / language);
  const Lock lock = readLock(texts / language / lockName);
  const bool unfinished = fs::exists(texts / language / unfinishedName);
  std::vector<std::string> faults;
  for (const auto& [table, cells] : englishTables) {
    const auto own = translated.find(table);
    // Only a table that is wholly absent is excused. One begun cell makes all its other wordy
    // cells due, even in an unfinished language.
    if (unfinished && own == translated.end()) continue;
    for (const auto& [place, text] : cells) {
      if (!wordy(text)) continue;
      // The test against end() must come first, as own is followed after it. An empty string
      // counts as missing.
      const bool has =
          own != translated.end() && own->second.contains(place) && !own->second.at(place).empty();
      if (!has) faults.push_back(fmt::format("{} lacks {} {}", language, table, place));
    }
  }
  for (const auto& [table, cells] : translated) {
    const auto original = englishTables.find(table);
    const auto recorded = lock.find(table);
    // The order of the tests matters, and a table gets at most one of these faults. A translation
    // that differs from its lock is reported as changed even if its English has changed too, since
    // the recorded pair no longer describes it.
    if (original == englishTables.end())
      faults.push_back(fmt::format("{} has {}, which English does not", language, table));
    else if (recorded == lock.end() || recorded->second.translation != digestOf(cells))
      faults.push_back(
          fmt::format("{} changed {} since its lock was written: run bake translated", language, table));
    else if (recorded->second.english != digestOf(original->second))
      faults.push_back(
          fmt::format("{} {} is stale: its English changed after it was translated", language, table));
  }
  return faults;
}

void updateTranslationLock(const fs::path& texts, const std::string& language) {
  const Tables englishTables = readTables(texts / english, true);
  const Tables translated = readTables(texts / language);
  const fs::path file = texts / language / lockName;
  Lock lock = readLock(file);
  // Forgets tables that the language no longer holds, so that one added again later is recorded as
  // new.
  std::erase_if(lock, [&](const auto& entry) { return !translated.contains(entry.first); });
  for (const auto& [table, cells] : translated) {
    const std::string now = digestOf(cells);
    const auto original = englishTables.find(table);
    if (original == englishTables.end()) continue;
    // Suppose the lock holds E1 and T1, and the English moves on to E2. While the translation is
    // still T1 the entry stays, and the table stays stale; once it becomes T2 the entry is E2 and
    // T2. A change of mood alone leaves the digest at T1 and so does not clear the staleness.
    if (auto recorded = lock.find(table); recorded == lock.end() || recorded->second.translation != now)
      lock[table] = {digestOf(original->second), now};
  }
  writeLock(file, lock);
}

// Does not look for the unfinished file, so the answer is the same with or without it.
std::vector<std::string> tablesNotBegun(const fs::path& texts, const std::string& language) {
  const Tables englishTables = readTables(texts / english, true);
  const Tables translated = readTables(texts / language);
  std::vector<std::string> tables;
  for (const auto& [table, cells] : englishTables)
    if (!translated.contains(table) &&
        std::ranges::any_of(cells, [](const auto& cell) { return wordy(cell.second); }))
      tables.push_back(table);
  return tables;
}

}  // namespace bake
