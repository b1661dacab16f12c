#pragma once

#include <string>
#include <string_view>

#include "game/core/game.h"

// The files of the save group, taken together.

namespace vq {

inline constexpr const char* mainFile = "kdx_save_main.sav";
inline constexpr const char* itemFile = "kdx_save_dsitemcheck.sav";
inline constexpr const char* triggerFile = "kdx_save_dstriggercheck.sav";
inline constexpr const char* optionsFile = "kdx_options.ini";
/// The checksum of each file of the saved game, by which a set shows that it is whole and of one piece.
/// A set without one was saved by an older version of the game.
inline constexpr const char* manifestFile = "kdx_save_manifest.ini";

/// Where the game's files are saved.
rt::SaveGroup saveGroup();
/// Hands a request for the game's save group to the store, and returns its id.
int submit(Game& game, rt::SaveRequest::Kind kind, rt::SaveFiles files);
/// Empty for a file that is not there.
std::string_view textIn(const rt::SaveFiles& files, const std::string& name);

/// The three files of the saved game and the manifest, with no content: what to read.
rt::SaveFiles gameFileNames();
/// All five files, for the game as it is now, saved as a checkpoint of this kind.
rt::SaveFiles writeSaveSet(const Game& game, Checkpoint kind);

/// A game as loading the files would leave it. Nothing has been applied yet.
struct SavedGame {
  State state;
  Passcodes passcodes;
  Progress progress;
  std::string damage;  ///< What is wrong with the files; empty when they can be used.

  bool damaged() const { return !damage.empty(); }
  bool resumable() const { return !damaged() && state.checkSave != Checkpoint::noSave; }
};

/// `before` stands for whatever the files leave out. It reads nothing else that a frame changes, so it may
/// run on any thread.
SavedGame readSaveSet(const rt::Catalog& catalog, const Missions& missions, const State& before,
                      const rt::SaveFiles& files);
inline SavedGame readSaveSet(const Game& game, const rt::SaveFiles& files) {
  return readSaveSet(game.host.catalog, game.content.missions, game.state, files);
}

}  // namespace vq
