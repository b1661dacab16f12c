/*
 * Ties the game to the desktop store: it waits for the client, judges achievements on a timer and
 * hands over screenshots. The wait repeats until the store is complete and pushes the sweep back
 * each time. A screenshot takes several frames: step accepts the request, takeScreenshot finds a
 * free name and asks the window for the picture, and handOverScreenshot passes on the finished
 * file.
 */
#include "game/services/desktop_store.h"

#include <filesystem>

#include "game/services/achievements.h"
#include "game/services/interfaces.h"

namespace vq {
namespace {

using Readiness = DesktopStore::Readiness;

constexpr int screenshotNames = 1000;

// The remainder keeps the number to three digits, so 1007 gives "007" and names repeat after a
// thousand.
std::string digitsOf(int counter) { return fmt::format("{:03}", counter % screenshotNames); }

bool fileExists(const std::string& path) {
  std::error_code unreadable;
  // This overload reports failure through the error code, so an unreadable path counts as missing
  // and does not throw.
  return std::filesystem::exists(path, unreadable);
}

}  // namespace

void objSteamCTRL::create() {
  game.log("objSteamCTRL (Create) is here!");
  const bool disableSteam = game.build.store != Store::steam || !store_;
  const bool isAllowableOS = game.build.desktop();
  if (disableSteam || !isAllowableOS) {
    game.log("objSteamCTRL (Create): ... but disableSteam={}; isAllowableOS={}; nuking myself", disableSteam,
             isAllowableOS);
    return remove();
  }
  persistent = true;
  wait_.arm(15_frames);
}

void objSteamCTRL::waitForClient() {
  const Readiness readiness = store_->readiness();
  if (readiness == Readiness::down) game.log("Steam not up; trying again");
  if (readiness >= Readiness::statsLoaded) {
    steam_api = true;
    game.log("Steam is a go");
    game.log("{}", digitsOf(state.scrn_num));
  }
  if (readiness != Readiness::complete) wait_.arm(8_ticks);
  // Longer than the wait's own period, so that no sweep runs until the wait is over.
  sweep_.arm(30_ticks);
}

void objSteamCTRL::sweep() {
  judgeSweepRules(game);
  judgeMetaRule(game);
  sweep_.arm(sweepPeriod);
  game.log("objSteamCTRL (alarm[0]): Checked cheevos, resetting for {}", sweep_.remaining().count);
}

void objSteamCTRL::roomStart() {
  if (!steam_api) return;
  // Going through the wait again also puts off the next sweep.
  wait_.arm(2_ticks);
  judgeRoomStartRules(game);
  game.log("Checked room-start cheevos...");
}

void objSteamCTRL::step() {
  store_->update();
  if (store_->readiness() == Readiness::down || !store_->takeScreenshotRequest()) return;
  // The request has already been taken by now, so one that arrives while a picture is under way is
  // dropped, not queued.
  if (!steam_api || screenshot_.running() || handOver_.running() || game.host.localFolder.empty()) return;
  namesTried_ = 0;
  screenshot_.arm(1_ticks);
}

std::string objSteamCTRL::ssfile() const {
  return fmt::format("{}/VornalQuibri_{}.png", game.host.localFolder, digitsOf(state.scrn_num));
}

/// Skips one taken name at a time, so that a full folder never holds up a frame.
void objSteamCTRL::takeScreenshot() {
  if (fileExists(ssfile())) {
    ++state.scrn_num;
    // After a thousand steps the digits are back at the first name, so none is free.
    if (++namesTried_ == screenshotNames) return game.log("No screenshot: every name is taken");
    if (fileExists(ssfile())) return screenshot_.arm(1_ticks);
  }
  game.host.window.requests.screenshots.push_back(ssfile());
  handOver_.arm(1_frames);
}

void objSteamCTRL::handOverScreenshot() {
  const rt::Window& window = game.host.window;
  // The file is written when a frame is next drawn, and not every frame is.
  if (!window.requests.screenshots.empty()) return handOver_.arm(1_frames);
  // Without a file the number stays as it is, and the next request tries the same name.
  if (!fileExists(ssfile())) return;
  store_->addScreenshot(ssfile(), window.fullscreen ? window.display : window.size);
  ++state.scrn_num;
}

void objSteamCTRL::gameEnd() {
  const bool is_game_restarting = game.exit == Game::Exit::restart;
  // A restart stays in the same program, so the store is kept up for it.
  if (!is_game_restarting) store_->shutDown();
}

}  // namespace vq
