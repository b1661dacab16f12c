#include "game/save/save_set.h"

#include <utility>

#include "game/save/checkpoint.h"
#include "game/save/main_file.h"
#include "game/save/options_file.h"

namespace vq {
namespace {

/// Judges a main file that names no checkpoint. Starting over leaves one, and one may be written by hand
/// to set the language. Any other that lies beside a saved game's maps is what is left of that game.
bool isRemnant(const Ini& main, const rt::SaveFiles& files) {
  if (const std::string* kind = main.find("Defaults", "global.checkSave"))
    return parseNumber(*kind) != static_cast<double>(Checkpoint::noSave);
  const bool onlySetsLanguage = main.has("Localization") && !main.has("Time");
  return !onlySetsLanguage && (files.contains(itemFile) || files.contains(triggerFile) || !main.wellFormed());
}

/// Missing keys take their defaults, so a file cut between two of its last lines would pass for whole.
bool isCutShort(const Ini& main, const std::string& file) {
  return file.find('\0') == file.npos && !main.find("Dates", "global.dateTrack[0,2]");
}

}  // namespace

int submit(Game& game, rt::SaveRequest::Kind kind, rt::SaveFiles files) {
  return game.host.saves.submit(
      {kind, {"kdxsave", "VornalQuibriSave", "Mission Progress"}, std::move(files)});
}

std::string_view textIn(const rt::SaveFiles& files, const std::string& name) {
  const auto file = files.find(name);
  return file == files.end() ? std::string_view{} : textOf(file->second);
}

rt::SaveFiles gameFileNames() { return {{mainFile, {}}, {itemFile, {}}, {triggerFile, {}}}; }

rt::SaveFiles writeSaveSet(const Game& game, Checkpoint kind) {
  State state = game.state;
  state.checkSave = kind;
  state.checkPoint = kind == Checkpoint::noSave ? Checkpoint::none : kind;
  return {{mainFile, fileOf(inigame_save(std::move(state)))},
          {itemFile, fileOf(toJson(game.progress.itemCheck()))},
          {triggerFile, fileOf(toJson(game.progress.triggerCheck()))},
          {optionsFile, fileOf(iniOptions_save(game))}};
}

SavedGame readSaveSet(const Game& game, const rt::SaveFiles& files) {
  SavedGame saved{.state = game.state};
  const Ini main(textIn(files, mainFile));
  const std::string fault =
      inigame_load(main, game.host.catalog, game.content.missions, saved.state, saved.passcodes);
  if (saved.state.checkSave == Checkpoint::noSave && saved.state.checkPoint == Checkpoint::none) {
    if (isRemnant(main, files)) saved.damage = "the main file has lost its checkpoint";
    return saved;
  }

  const std::optional<NumberMap> items = parseJson(textIn(files, itemFile));
  const std::optional<NumberMap> triggers = parseJson(textIn(files, triggerFile));
  if (!fault.empty())
    saved.damage = fault;
  else if (isCutShort(main, files.at(mainFile)))
    saved.damage = "the main file is cut short";
  else if (!items || !triggers)
    saved.damage = "a progress map cannot be read";
  else if (saved.state.checkSave < Checkpoint::morning || !hasResumeRoute(game, saved.state))
    saved.damage = "the checkpoint leads nowhere";
  else
    saved.progress.overlay(*items, *triggers);
  return saved;
}

}  // namespace vq
