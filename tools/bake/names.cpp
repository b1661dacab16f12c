/*
 * Finds literals such as `"door"_spr` in the code and reports those whose name does not exist. The
 * known names are gathered first, grouped by literal suffix, from the art, the font recipes, the
 * shaders, the texts and the game's id lists. Then the code is searched line by line as plain
 * text, not parsed as C++. Faults are added to `problems` and the search goes on.
 */
#include "bake/names.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "bake/fonts.h"
#include "bake/pictures.h"
#include "runtime/name.h"

namespace bake {
namespace {

// The noun is for the messages. The comparison `std::less<>` lets a view be looked up without
// making a string of it.
struct Sort {
  std::string noun;
  std::set<std::string, std::less<>> names = {};
};

/// Where the game keeps its lists of ids, under a code folder.
constexpr std::string_view idFolder = "game/ids";

/// By the suffix of their literals.
using Sorts = std::map<std::string, Sort, std::less<>>;

// Files of all languages are parsed, so broken TOML shows up in each, but only English keys become
// names. Only the top level counts, and a key must be unique across the English files.
void readTexts(const fs::path& folder, Sort& texts, Problems& problems) {
  for (const fs::path& file : filesUnder(folder, ".toml")) {
    // The first part of the relative path is the language: `en/menu.toml` gives `en`.
    const bool english = *file.lexically_relative(folder).begin() == "en";
    try {
      for (const auto& [key, value] : toml::parse_file(file.string()))
        if (english && !texts.names.emplace(key.str()).second)
          problems.add(SourceError({file, static_cast<int>(key.source().begin.line)},
                                   fmt::format("another file has the text '{}' too", key.str())));
    } catch (const toml::parse_error& fault) {
      problems.add(
          SourceError({file, static_cast<int>(fault.source().begin.line)}, std::string(fault.description())));
    }
  }
}

/// The game's lists of rooms, sounds and progress keys, read as the code's macros spell them.
void readIds(const fs::path& list, std::string_view macro, Sort& ids, Problems& problems) {
  const std::string code = readFile(list);
  // Different names can share a 32-bit number. The map remembers which name took each number
  // first, so that the message can give both.
  std::map<std::uint32_t, std::string> numbers;
  Location where{list, 0};
  for (const std::string_view line : split(code, '\n')) {
    ++where.line;
    const std::string_view body = line.substr(0, line.find("//"));
    for (auto at = body.find(macro); at != body.npos; at = body.find(macro, at + 1)) {
      const auto start = at + macro.size();
      // The name ends at the first comma or bracket: with the macro `ROOM(`, the text
      // `ROOM(cellar, 3)` gives `cellar`.
      const std::string name(body.substr(start, body.find_first_of(",)", start) - start));
      if (!ids.names.insert(name).second)
        problems.add(SourceError(where, fmt::format("the {} '{}' is listed twice", ids.noun, name)));
      if (const auto [other, fresh] = numbers.emplace(rt::numberOf(name), name); !fresh)
        problems.add(
            SourceError(where, fmt::format("'{}' has the same number as '{}'", name, other->second)));
    }
  }
}

Sorts readNames(const fs::path& assets, const fs::path& ids, Problems& problems) {
  Sorts sorts{{"spr", {"sprite"}},
              {"plan", {"room picture"}},
              {"font", {"font"}},
              {"shader", {"shader"}},
              {"txt", {"English text"}}};
  ArtFolder art(assets / "art");
  Pictures pictures;
  // This reads the declarations without rendering them, and faults in the art land in the same
  // `problems`.
  pictures.addAll(art, problems);
  for (const auto& sprite : pictures.sprites) sorts["spr"].names.insert(sprite.first);
  for (const auto& room : pictures.rooms) sorts["plan"].names.insert(room.first);
  for (const FontRecipe& font : fontRecipes) sorts["font"].names.emplace(font.name);
  for (const fs::path& file : filesUnder(assets / "shaders", ".frag"))
    sorts["shader"].names.insert(file.stem());
  readTexts(assets / "text", sorts["txt"], problems);
  sorts.emplace("room", Sort{"room"});
  sorts.emplace("snd", Sort{"sound"});
  sorts.emplace("key", Sort{"progress key"});
  readIds(ids / "rooms.inc", "ROOM(", sorts["room"], problems);
  readIds(ids / "sounds.inc", "SOUND(", sorts["snd"], problems);
  readIds(ids / "item_keys.inc", "KEY(", sorts["key"], problems);
  // Both key lists fill one set, so a key that stands in both is reported as listed twice.
  readIds(ids / "trigger_keys.inc", "KEY(", sorts["key"], problems);
  return sorts;
}

void checkLine(std::string_view line, const Location& where, const Sorts& sorts, Problems& problems) {
  // The quote that closes a literal, with the underscore that starts its suffix.
  constexpr std::string_view mark = "\"_";
  line = line.substr(0, line.find("//"));
  // The search starts at 1 because an opening quote must come before the closing one; this also
  // keeps `end - 1` from going below 0.
  for (auto end = line.find(mark, 1); end != line.npos; end = line.find(mark, end + 1)) {
    const std::string_view rest = line.substr(end + mark.size());
    // The suffix is the run of small letters after the mark. In `draw("door"_spr)` the mark is at
    // 10, the suffix is `spr`, the opening quote is at 5, and the name is the four characters from
    // 6. Suffixes that are not in the table belong to other literals and are passed over.
    const auto sort = sorts.find(rest.substr(0, rest.find_first_not_of("abcdefghijklmnopqrstuvwxyz")));
    const auto start = line.rfind('"', end - 1);
    if (sort == sorts.end() || start == line.npos) continue;
    const std::string_view name = line.substr(start + 1, end - start - 1);
    if (!name.empty() && !sort->second.names.contains(name))
      problems.add(SourceError(where, fmt::format("there is no {} '{}'", sort->second.noun, name)));
  }
}

}  // namespace

void checkNames(const fs::path& assets, const std::vector<fs::path>& codeFolders, Problems& problems) {
  // The first code folder with a room list supplies all the id lists. Without one the check stops,
  // since each room, sound and key literal would otherwise be reported as unknown.
  const auto lists = std::ranges::find_if(
      codeFolders, [](const fs::path& folder) { return fs::exists(folder / idFolder / "rooms.inc"); });
  if (lists == codeFolders.end()) {
    problems.add(std::runtime_error(fmt::format("no code folder holds {}", idFolder)));
    return;
  }
  const Sorts sorts = readNames(assets, *lists / idFolder, problems);
  for (const fs::path& folder : codeFolders)
    for (const char* extension : {".cpp", ".h", ".inc"})
      for (const fs::path& file : filesUnder(folder, extension)) {
        // The lines are views into this string, so it has to live through the loop.
        const std::string code = readFile(file);
        Location where{file, 0};
        for (const std::string_view line : split(code, '\n')) {
          ++where.line;
          checkLine(line, where, sorts, problems);
        }
      }
}

}  // namespace bake
