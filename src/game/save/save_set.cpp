#include "game/save/save_set.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/save/checkpoint.h"
#include "game/save/fields.h"
#include "game/save/main_file.h"
#include "game/save/options_file.h"

namespace vq {
namespace {

/// The files that the manifest vouches for. The options are written on their own, and every one of
/// them is brought into range as it is read, so they cannot spoil a game.
constexpr const char* sealedFiles[] = {mainFile, itemFile, triggerFile};

/// The language can be set by hand (see the README), so the main file's checksum leaves out its section.
std::string_view withoutLanguage(std::string_view text, std::string& kept) {
  constexpr std::string_view heading = "[Localization]\n";
  const std::size_t start = text.starts_with(heading) ? 0 : text.find("\n" + std::string(heading));
  if (start == text.npos) return text;
  const std::size_t from = start == 0 ? 0 : start + 1;
  const std::size_t end = text.find("\n[", from);
  kept = std::string(text.substr(0, from)) + std::string(end == text.npos ? "" : text.substr(end + 1));
  return kept;
}

/// The size and checksum of what a file says. A NUL ends a file's text, a BOM may stand before it.
std::string sealOf(const std::string& name, std::string_view file) {
  std::string kept;
  std::string_view text = textOf(file);
  if (name == mainFile) text = withoutLanguage(text, kept);
  return fmt::format("{} {:08x}", text.size(), checksum(text));
}

std::string writeManifest(const rt::SaveFiles& files) {
  IniWriter seals;
  for (const char* name : sealedFiles) seals.write(name, sealOf(name, files.at(name)));
  IniWriter manifest;
  manifest.section("Set");
  manifest.write("id", fmt::format("{:08x}", checksum(seals.text())));
  manifest.section("Files");
  return manifest.text() + seals.text();
}

/// Empty when the files are those that the manifest names.
std::string checkManifest(std::string_view text, const rt::SaveFiles& files) {
  const Ini manifest(text);
  IniWriter seals;
  for (const char* name : sealedFiles) {
    const std::string* seal = manifest.find("Files", name);
    if (!seal) return "the manifest is damaged";
    seals.write(name, *seal);
  }
  const std::string* id = manifest.find("Set", "id");
  if (!manifest.wellFormed() || !id || *id != fmt::format("{:08x}", checksum(seals.text())))
    return "the manifest is damaged";
  for (const char* name : sealedFiles)
    if (!files.contains(name) || sealOf(name, files.at(name)) != *manifest.find("Files", name))
      return fmt::format("{} is not the file that was saved", name);
  return {};
}

/// Judges a main file that names no checkpoint. Starting over leaves one, and one may be written by hand
/// to set the language. Any other that lies beside a saved game's maps is what is left of that game.
bool isRemnant(const Ini& main, const rt::SaveFiles& files) {
  if (const std::string* kind = main.find("Defaults", "global.checkSave"))
    return parseNumber(*kind) != static_cast<double>(Checkpoint::noSave);
  const bool onlySetsLanguage = main.has("Localization") && !main.has("Time");
  return !onlySetsLanguage && (files.contains(itemFile) || files.contains(triggerFile) || !main.wellFormed());
}

/// Missing keys take their defaults, so a file cut between two of its last lines would pass for whole.
/// And all that a file holds after its NUL is lost.
std::string endFault(const std::string& name, const std::string& file, const Ini& main) {
  const std::size_t end = file.find('\0');
  if (end == file.npos && name == mainFile && !main.find("Dates", "global.dateTrack[0,2]"))
    return "the main file is cut short";
  if (end != file.npos && end + 1 < file.size()) return name + " goes on after its end";
  return {};
}

/// Every value is a whole count. A name that this build does not know, where one that it writes is
/// missing, is that one misspelt.
std::string mapFault(const NumberMap& map, const char* name, bool ofTriggers) {
  const std::size_t keys = (ofTriggers ? triggerKeys() : itemKeys()).size();
  int known = 0;
  std::string stranger;
  for (const auto& [key, value] : map) {
    if (value != std::round(value) || value < 0 || value > largestCount)
      return fmt::format("{} holds {} for {}", name, value, key);
    if (const auto place = placeOf(Key{key}); place && place->trigger == ofTriggers)
      ++known;
    else
      stranger = key;
  }
  if (known < static_cast<int>(keys) && !stranger.empty())
    return fmt::format("{} holds no key {}", name, stranger);
  return {};
}

/// The act in which a day begins, and the one in which it ends; they differ on the day that an act begins.
std::pair<int, int> actsOf(int day) {
  constexpr int actStarts[] = {firstDay, stormDay, terraformingDay + 1, lastDay};
  int before = 0;
  int after = 0;
  for (const int start : actStarts) {
    before += day > start ? 1 : 0;
    after += day >= start ? 1 : 0;
  }
  return {before, after};
}

/// The story clock and the mission table tell of the same game.
std::string storyFault(const State& state) {
  const auto [least, most] = actsOf(state.whichDay);
  if (state.whichAct < least || state.whichAct > most)
    return fmt::format("day {} is not in act {}", state.whichDay, state.whichAct);
  int underWay = 0;
  for (std::size_t site = 0; site < siteCount; ++site)
    for (std::size_t column = 0; column < missionColumns; ++column) {
      const MissionState now = state.missions.rows[site][column];
      underWay += now == MissionState::underWay ? 1 : 0;
      // Each act flies the missions of its own column.
      const bool ofLaterAct =
          site < indexOf(Site::terraforming) && static_cast<int>(column) >= std::max(state.whichAct, 1);
      if (now != MissionState::notStarted && ofLaterAct)
        return fmt::format("mission [{},{}] has begun before act {}", site, column, column + 1);
    }
  if (underWay > 1) return "more than one mission is under way";
  return {};
}

}  // namespace

rt::SaveGroup saveGroup() { return {"kdxsave", "VornalQuibriSave", "Mission Progress"}; }

int submit(Game& game, rt::SaveRequest::Kind kind, rt::SaveFiles files) {
  return game.host.saves.submit({kind, saveGroup(), std::move(files)});
}

std::string_view textIn(const rt::SaveFiles& files, const std::string& name) {
  const auto file = files.find(name);
  return file == files.end() ? std::string_view{} : textOf(file->second);
}

rt::SaveFiles gameFileNames() {
  return {{mainFile, {}}, {itemFile, {}}, {triggerFile, {}}, {manifestFile, {}}};
}

rt::SaveFiles writeSaveSet(const Game& game, Checkpoint kind) {
  State state = game.state;
  state.checkSave = kind;
  state.checkPoint = kind == Checkpoint::noSave ? Checkpoint::none : kind;
  rt::SaveFiles files{{mainFile, fileOf(inigame_save(std::move(state)))},
                      {itemFile, fileOf(toJson(game.progress.itemCheck()))},
                      {triggerFile, fileOf(toJson(game.progress.triggerCheck()))},
                      {optionsFile, fileOf(iniOptions_save(game))}};
  files[manifestFile] = fileOf(writeManifest(files));
  return files;
}

SavedGame readSaveSet(const rt::Catalog& catalog, const Missions& missions, const State& before,
                      const rt::SaveFiles& files) {
  SavedGame saved{.state = before};
  const Ini main(textIn(files, mainFile));
  const std::string fault = inigame_load(main, catalog, missions, saved.state, saved.passcodes);
  // With no game to lose, nothing is to be gained by going back to one that the player may have wiped.
  if (saved.state.checkSave == Checkpoint::noSave && saved.state.checkPoint == Checkpoint::none) {
    if (isRemnant(main, files)) saved.damage = "the main file has lost its checkpoint";
    return saved;
  }

  const std::string sealFault =
      files.contains(manifestFile) ? checkManifest(textIn(files, manifestFile), files) : std::string();
  const std::optional<NumberMap> items = parseJson(textIn(files, itemFile));
  const std::optional<NumberMap> triggers = parseJson(textIn(files, triggerFile));
  std::string endFaults;
  for (const char* name : sealedFiles)
    if (files.contains(name) && endFaults.empty()) endFaults = endFault(name, files.at(name), main);

  if (!sealFault.empty())
    saved.damage = sealFault;
  else if (!fault.empty())
    saved.damage = fault;
  else if (!endFaults.empty())
    saved.damage = endFaults;
  else if (!items || !triggers)
    saved.damage = "a progress map cannot be read";
  else if (std::string mapFaults = mapFault(*items, itemFile, false) + mapFault(*triggers, triggerFile, true);
           !mapFaults.empty())
    saved.damage = std::move(mapFaults);
  else if (std::string story = storyFault(saved.state); !story.empty())
    saved.damage = std::move(story);
  else if (saved.state.checkSave < Checkpoint::morning || !hasResumeRoute(missions, saved.state))
    saved.damage = "the checkpoint leads nowhere";
  else
    saved.progress.overlay(*items, *triggers);
  return saved;
}

}  // namespace vq
