/*
 * Runs the reads and writes of the saved game through a queue with room for one transfer. Callers
 * only leave a request behind; advance, run on every step, picks the next: a full save, then the
 * options, then quitting, then the load. The transfer's id waits in awaited_ and what follows it
 * in answer_, until saveNotice matches the id and calls the answer. Answers ask heard whether the
 * store did its work. Once savingStopped_ is set, nothing more is written; while damageInPlace_ is
 * set, a write first has the damaged files moved aside.
 */
#include "game/save/save_manager.h"

#include <utility>

#include "game/control/controller.h"
#include "game/save/checkpoint.h"
#include "game/save/indicator.h"
#include "game/save/options_file.h"
#include "game/save/save_set.h"
#include "game/save/save_text.h"

namespace vq {
namespace {

using Kind = rt::SaveRequest::Kind;

constexpr Ticks indicatorLinger = 30_ticks;
constexpr Ticks idleCheckPeriod = 30_ticks;

}  // namespace

objPSSaver::objPSSaver(Game& owner) : Object(owner) { persistent = alwaysActive = true; }

// Requests

void objPSSaver::considerCheckpoint() {
  if (savingStopped_) return;
  const Checkpoint kind = state.checkPoint;
  // checkSave is the checkpoint last written, so standing at the same one again asks for nothing.
  if (kind == Checkpoint::none || kind == state.checkSave) return;
  // Walking back through a mission's first room is no progress, unless the morning's save failed.
  if (kind == Checkpoint::missionStart && kind < state.checkSave && !morningUnsaved_) return;

  // Once saving has stopped, stopSaving has already told the player why.
  const auto report = [this](bool ok) {
    if (!ok && !savingStopped_) tellPlayer(game, "ui_txt_saveFailed"_txt);
  };
  fullWanted_ = {kind, report};
  announcement_.arm(15_ticks);
  // The timer of an earlier save would otherwise hide the indicator in the middle of this one.
  indicatorOff_.cancel();
  state.showSaveUI = true;
  // finishLoad ignores a found game while startOver is set; a new checkpoint means there is a
  // story worth loading again.
  if (auto* controller = world.find<objCTRL>()) controller->startOver = false;
}

void objPSSaver::wipe(Done done) {
  // Takes the place of a checkpoint save still waiting. readSaveSet treats noSave as having no
  // game to continue, not as damage.
  fullWanted_ = {Checkpoint::noSave, std::move(done)};
  announcement_.arm(2_ticks);
}

void objPSSaver::load(std::function<void()> done) {
  loaded_ = std::move(done);
  loadWanted_ = true;
}

void objPSSaver::requestOptions() {
  if (savingStopped_) return;
  optionsWanted_ = optionsUnsaved_ = true;
  optionsDelay_.arm(2_ticks);
  // Raised from idle only, so that a full save under way keeps its own state.
  if (state.nowSaving == Saving::idle) state.nowSaving = Saving::optionsAsked;
}

void objPSSaver::noteOptionsChanged() {
  optionsUnsaved_ = true;
  idleCheck_.arm(idleCheckPeriod);
}

void objPSSaver::saveOptionsIfIdle() {
  if (!optionsUnsaved_ || optionsWanted_) return;
  // Tries again every 30 ticks until no menu is open, the cooldown has run out and no objDontSave
  // exists.
  if (state.guiOn || state.optSaveCooldown > 0 || world.exists<objDontSave>())
    idleCheck_.arm(idleCheckPeriod);
  else
    requestOptions();
}

void objPSSaver::quit() {
  // step calls this again for as long as the window asks to close; only the first call counts.
  if (std::exchange(quitting_, true)) return;
  // Changes still waiting for an idle moment are written now, as there will be no later one.
  optionsWanted_ = optionsUnsaved_;
  advance();
}

// The queue

void objPSSaver::step() {
  if (game.host.window.closeRequested) quit();
  advance();
}

void objPSSaver::advance() {
  // The single slot is taken. Requests stay in their flags, and nowSaving keeps what the transfer
  // set.
  if (awaited_) return;
  if (world.exists<objDontSave>()) cancelRequests();
  state.nowSaving = optionsWanted_ ? Saving::optionsAsked : Saving::idle;

  if (fullWanted_) {
    // It writes the options too, so their own request waits for it.
    if (quitting_ || !announcement_.running()) saveGame(*std::exchange(fullWanted_, std::nullopt));
  } else if (optionsWanted_) {
    if (quitting_ || !optionsDelay_.running()) saveOptions();
  } else if (quitting_) {
    // Reached only with no transfer awaited and no write wanted, so quitting cannot cut a save
    // short. A load still waiting is dropped.
    game.exit = Game::Exit::quit;
  } else if (std::exchange(loadWanted_, false)) {
    readGame();
  }
}

void objPSSaver::cancelRequests() {
  if (std::exchange(fullWanted_, std::nullopt)) state.showSaveUI = false;
  // The change goes back to waiting for an idle moment and is not lost. When quitting there is
  // none, so the request stands.
  if (optionsWanted_ && !quitting_) {
    optionsWanted_ = false;
    noteOptionsChanged();
  }
}

void objPSSaver::transfer(Kind kind, rt::SaveFiles files, Answer answer) {
  awaited_ = submit(game, kind, std::move(files));
  answer_ = std::move(answer);
}

void objPSSaver::saveNotice(const rt::SaveNotice& notice) {
  // Other objects submit requests too, and their notices arrive here as well. With nothing
  // awaited, no id matches.
  if (notice.id != awaited_) return;
  game.log("Save request {}: {} {}", notice.id, notice.ok ? "done" : "failed", notice.error);
  awaited_.reset();
  // The answer is taken out before it runs, because it may start the next transfer and fill
  // answer_ again, as readGame does through recover.
  std::exchange(answer_, {})(notice);
}

// Writing

void objPSSaver::saveGame(const FullSave& save) {
  state.nowSaving = Saving::full;
  if (savingStopped_) return finishGame(save, false);
  rt::SaveFiles files = writeSaveSet(game, save.kind);
  // The set holds the options as well, so no write of their own is needed; finishGame marks them
  // unsaved again if this one fails.
  optionsWanted_ = optionsUnsaved_ = false;
  if (save.kind != Checkpoint::noSave) state.gameLoaded = GameLoaded::unknown;
  if (!damageInPlace_) return writeGame(save, std::move(files));
  // The files were made before the move, so the save shows the game as it was then, however long
  // the move takes.
  setDamageAside([this, save, files](bool ok) { ok ? writeGame(save, files) : finishGame(save, false); });
}

void objPSSaver::writeGame(const FullSave& save, rt::SaveFiles files) {
  rt::SaveRequest request{Kind::save, saveGroup(), std::move(files)};
  // A set that the next launch would refuse must not replace a good one. It is read back where the store
  // works, as that takes more of a frame than the rest of the save; until its notice the save is pending,
  // as it is while it is written.
  request.check = [&catalog = game.host.catalog, &missions = game.content.missions,
                   before = state](const rt::SaveFiles& made) {
    // Reads the set as the next launch would, from a copy of the state, so the running game stays
    // untouched.
    const SavedGame check = readSaveSet(catalog, missions, before, made);
    return check.damaged() ? "the set would not load: " + check.damage : std::string();
  };
  awaited_ = game.host.saves.submit(std::move(request));
  answer_ = [this, save](const rt::SaveNotice& notice) { finishGame(save, heard(notice)); };
}

void objPSSaver::finishGame(const FullSave& save, bool ok) {
  morningUnsaved_ = !ok && save.kind == Checkpoint::morning;
  // checkSave moves on success only, so a failed checkpoint still counts as new when
  // considerCheckpoint looks again.
  if (ok)
    state.checkSave = save.kind;
  else
    optionsUnsaved_ = true;
  state.nowSaving = Saving::idle;
  // If another full save is already waiting, the indicator stays on for it.
  if (!fullWanted_) indicatorOff_.arm(ok ? Frames(indicatorLinger) : 1_frames);
  game.log("KM: End game save {}", state.gameSaved);
  save.done(ok);
}

void objPSSaver::saveOptions() {
  // Cleared before the write, so that a change made while it runs marks the options unsaved again.
  optionsWanted_ = optionsUnsaved_ = false;
  if (savingStopped_) return;
  state.nowSaving = Saving::options;
  const auto finish = [this](bool ok) {
    state.nowSaving = Saving::idle;
    game.log("KM: End options save {}", state.gameSaved);
    if (ok) return;
    optionsUnsaved_ = true;
    if (!savingStopped_) tellPlayer(game, "ui_txt_saveFailed"_txt);
  };
  const auto write = [this, finish] {
    // The text is made here, after any damage has been moved, so it holds the latest options. Only
    // this file is sent.
    transfer(Kind::amend, {{optionsFile, fileOf(iniOptions_save(game))}},
             [this, finish](const rt::SaveNotice& notice) { finish(heard(notice)); });
  };
  if (!damageInPlace_) return write();
  setDamageAside([write, finish](bool ok) { ok ? write() : finish(false); });
}

// Reading

void objPSSaver::readGame() {
  state.nowLoading = true;
  rt::SaveFiles names = gameFileNames();
  names.try_emplace(optionsFile);
  transfer(Kind::load, std::move(names), [this](const rt::SaveNotice& notice) {
    // What cannot be read is not known to be damaged, and stays as it is.
    if (!heard(notice)) return finishLoad({});
    // Options changed since launch and not yet written are newer than the file, and win over it.
    if (!optionsUnsaved_) iniOptions_load(game, textIn(notice.files, optionsFile));
    const SavedGame saved = readSaveSet(game, notice.files);
    // The store's own finding comes first; ours counts only when it has none.
    const std::string& damage = notice.damage.empty() ? saved.damage : notice.damage;
    if (damage.empty()) return finishLoad(notice.files);

    // It is set aside by the next write, so that nothing has moved if the game ends before.
    game.log("The save is damaged: {}", damage);
    damageInPlace_ = true;
    recover();
  });
}

void objPSSaver::setDamageAside(Done done) {
  transfer(Kind::fallBack, {}, [this, done](const rt::SaveNotice& notice) {
    const bool ok = heard(notice);
    // If the move failed, the files are still in the way, and the next write tries again before it
    // saves.
    damageInPlace_ = !ok;
    done(ok);
  });
}

void objPSSaver::recover() {
  transfer(Kind::loadPrevious, gameFileNames(), [this](const rt::SaveNotice& notice) {
    if (!heard(notice)) return finishLoad({});
    // Being undamaged is not enough: a wiped game reads without fault but cannot be resumed, so it
    // does not count as restored.
    const bool restored = notice.damage.empty() && readSaveSet(game, notice.files).resumable();
    tellPlayer(game, restored ? "ui_txt_saveRestored"_txt : "ui_txt_saveDamaged"_txt);
    finishLoad(restored ? notice.files : rt::SaveFiles{});
  });
}

bool objPSSaver::heard(const rt::SaveNotice& notice) {
  using Fault = rt::SaveNotice::Fault;
  if (!notice.warning.empty()) {
    game.log("Saves: {}", notice.warning);
    if (!std::exchange(toldOfClutter_, true)) tellPlayer(game, "ui_txt_saveCluttered"_txt);
  }
  // This stops later writes even when the request itself carried no fault and still counts as
  // done.
  if (notice.held) stopSaving("ui_txt_saveHeld"_txt);
  switch (notice.fault) {
    case Fault::none: return true;
    case Fault::refused: game.log("Saving failed: {}", notice.error); return false;
    case Fault::unreadable: stopSaving("ui_txt_saveUnreadable"_txt); return false;
    case Fault::unusable: stopSaving("ui_txt_saveUnusable"_txt, notice.error); return false;
    case Fault::held: stopSaving("ui_txt_saveHeld"_txt); return false;
  }
  return false;
}

void objPSSaver::stopSaving(TextName why, const std::string& detail) {
  // Only the first reason is logged and shown.
  if (std::exchange(savingStopped_, true)) return;
  game.log("Saving stops: {}", detail.empty() ? game.texts[why] : detail);
  fullWanted_.reset();
  optionsWanted_ = false;
  tellPlayer(game, why, detail);
}

void objPSSaver::finishLoad(const rt::SaveFiles& files) {
  // With no files, the missing keys take their defaults, which leaves a game that cannot be
  // resumed.
  const SavedGame saved = readSaveSet(game, files);
  state = saved.state;
  game.passcodes = saved.passcodes;
  if (saved.resumable()) progress = saved.progress;
  state.nowLoading = false;
  indicatorOff_.arm(indicatorLinger);

  after(1_ticks, [this, found = saved.resumable()] {
    const auto* controller = world.find<objCTRL>();
    const bool ignored = found && controller && controller->startOver;
    state.gameLoaded = found && !ignored ? GameLoaded::waiting : GameLoaded::nothing;
    if (ignored)
      game.log("Game was quit after reseting, load ignored");
    else
      game.log("Game {} loaded", found ? "is" : "has not been");
    // Called last, so whoever asked for the load finds gameLoaded settled.
    loaded_();
  });
}

void requestOptionsSave(Game& game) { game.ensure<objPSSaver>().requestOptions(); }

void noteOptionsChanged(Game& game) { game.ensure<objPSSaver>().noteOptionsChanged(); }

void quitWhenSaved(Game& game) { game.ensure<objPSSaver>().quit(); }

}  // namespace vq
