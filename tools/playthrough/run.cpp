#include "playthrough/run.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "game/scenes/closing.h"
#include "game/text/language.h"
#include "game/ui/title.h"

namespace playthrough {
namespace {

using namespace vq;

constexpr int second = rt::framesPerSecond;
constexpr int minute = 60 * second;
/// Longer than any scene.
constexpr int longestWait = 5 * minute;
/// Enough for a mission whose puzzles are solved by trial, with a cat on the keyboard.
constexpr int longestTimeOfDay = 180 * minute;
/// After this, chaos holds off: it might free a game that would have kept a player waiting for ever.
constexpr int suspiciousWait = 20 * second;

/// What a save must bring back.
std::string standingOf(const State& state) {
  std::string standing =
      fmt::format("{} on {}, act {}, missions", state.playerName, clockOf(state), state.whichAct);
  for (std::size_t site = 0; site < siteCount; ++site)
    for (std::size_t column = 0; column < missionColumns; ++column)
      standing += fmt::format(" {}/{}", indexOf(state.missions.rows[site][column]),
                              state.missionItems.rows[site][column]);
  // Once the ending is chosen, the AI room plays its theme.
  if (state.whichDay == lastDay && state.dayTime >= DayTime::evening)
    standing += fmt::format(", the {} ending to {}", wordFor(state.whichEnd), nameOf(state.currentMusic[0]));
  return standing;
}

/// The mega dates' partners as the game has them.
std::array<Partner, 3> partnersOf(const State& state) {
  return {state.whichMega1, state.whichMega2, state.whichMega3};
}

}  // namespace

Run::Launch::Launch(Run& run)
    : host(run.catalog_, run.disk_ ? static_cast<rt::SaveStore&>(*run.disk_) : run.memory_,
           run.random_.next()),
      program(host, run.content_,
              {run.request_.input == InputKind::touch ? Target::touch : Target::desktop, Store::steam},
              {.desktopStore = &run.store_}),
      player(program.game(), run.request_, run.wishes_, run.witness_.clues(), run.random_) {
  host.log.sink = [&run](std::string_view line) {
    if (run.request_.log) fmt::print(stderr, "{} {}\n", run.frames_, line);
    run.witness_.overhear(line);
  };
}

Run::Run(Request request, const rt::Catalog& catalog, const Content& content)
    : request_(std::move(request)),
      catalog_(catalog),
      content_(content),
      random_(indexOf(request_.seed)),
      wishes_(request_, random_),
      witness_(request_.transcript) {
  if (!request_.saves.empty()) disk_.emplace(request_.saves);
  if (request_.chaos) chaos_.emplace(random_.next());
  if (!request_.shots.empty()) photographer_.emplace(request_.shots, catalog);
  launch_.emplace(*this);
}

void Run::play() try {
  // The morning's checkpoint has to be written before the game is left.
  while (framesAtGoal_ < second || game().state.showSaveUI) {
    framesAtGoal_ = atGoal() ? framesAtGoal_ + 1 : 0;
    framesAtGoal_ > 0 ? launch_->player.recover() : feedInput();
    runFrame();
  }
} catch (const std::exception& failure) {
  if (photographer_) photographer_->shoot(game(), "failure");
  const Vec feet = game().here().point;
  throw std::runtime_error(fmt::format("{}: in {} at ({:.0f}, {:.0f}), {}, seed {}", failure.what(),
                                       nameOf(game().room()), feet.x, feet.y, clockOf(game().state),
                                       request_.seed));
}

bool Run::atGoal() {
  if (request_.untilDay <= lastDay) return game().state.whichDay >= request_.untilDay && freeToWalk(game());
  const State& state = game().state;
  if (!ended_ || !game().world.exists<objTitleMain>() || state.gameLoaded == GameLoaded::unknown)
    return false;
  // Starting over left a save with no checkpoint, so there is nothing to continue.
  if (state.gameLoaded != GameLoaded::nothing || state.checkSave != Checkpoint::noSave)
    throw std::runtime_error("after the goodbye the title still offers to continue");
  return true;
}

void Run::watchTheEnd() {
  // Starting over takes both from the state, so they are read on the goodbye card. The game ends only
  // once the card is answered: a player may quit from its pause menu first, and the saved game is then
  // continued like any other.
  if (game().world.exists<objTitleTheEnd>()) {
    onTheCard_ = game().state.whichEnd;
    partners_ = partnersOf(game().state);
  } else if (onTheCard_ && game().room() == "endDump"_room) {
    ended_ = onTheCard_;
  }
}

std::string Run::outcome() {
  const std::array partners = ended_ ? partners_ : partnersOf(game().state);
  return fmt::format("{}\nmega dates with {}, {} and {}\nachievements granted: {} ({})\n",
                     ended_ ? fmt::format("the {} ending", wordFor(*ended_)) : std::string("no ending"),
                     wordFor(partners[0]), wordFor(partners[1]), wordFor(partners[2]),
                     runsOf(store_.granted()), store_.granted().size());
}

void Run::feedInput() {
  Player& player = launch_->player;
  const bool mayBurst = player.framesKeptWaiting() < suspiciousWait;
  switch (chaos_ ? chaos_->act(launch_->host, mayBurst) : Chaos::Turn::quiet) {
    case Chaos::Turn::quiet: return player.act();
    case Chaos::Turn::bursting: return;
    case Chaos::Turn::over: return player.recover();
  }
}

void Run::runFrame() {
  launch_->host.milliseconds = ++frames_ * 1000 / second;
  // As a player would set it in the saved game: the title comes once the boot has read the save, or
  // written a fresh one, and from the next save on the saved game holds the language.
  if (!launch_->languageSet && request_.language != Language::english && game().room() == "titleNew"_room) {
    launch_->languageSet = true;
    game().state.language = request_.language;
    scr_language(game());
  }
  const auto start = std::chrono::steady_clock::now();
  launch_->program.runFrame();
  afterFrame(std::chrono::steady_clock::now() - start);
  if (disk_) disk_->wait();
  witness_.watch(game());
  if (photographer_) photographer_->watch(game());
  checkProgress();
  watchTheEnd();
  followSaves();
  // Chaos may find the way to quit, or to start over.
  if (game().exit != Game::Exit::none) launch();
}

void Run::launch() {
  witness_.remark("the game is launched again");
  launch_.emplace(*this);
  resuming_ = !saved_.empty();
}

void Run::followSaves() {
  const State& state = game().state;
  if (resuming_ && freeToWalk(game())) {
    resuming_ = false;
    if (standingOf(state) != saved_)
      throw std::runtime_error(fmt::format("saved {}, but resumed {}", saved_, standingOf(state)));
    if (state.whichDay == lastDay && state.dayTime >= DayTime::evening &&
        !game().mixer.playing(state.currentMusic[0]))
      throw std::runtime_error(fmt::format("resumed without {}", nameOf(state.currentMusic[0])));
  }

  const bool wasSaving = std::exchange(saving_, state.nowSaving == Saving::full);
  if (saving_ && !wasSaving) saved_ = standingOf(state);
  if (saving_ || !wasSaving) return;
  if (state.checkSave == Checkpoint::noSave) {
    saved_.clear();
    resuming_ = false;
    if (request_.untilDay <= lastDay) timesReached_.clear();
  } else if (request_.restart) {
    launch();
  }
}

void Run::checkProgress() {
  if (timesReached_.emplace(game().state.whichDay, game().state.dayTime).second) lastNewTime_ = frames_;
  if (launch_->player.framesKeptWaiting() > longestWait) throw std::runtime_error("the game does not go on");
  if (frames_ - lastNewTime_ > longestTimeOfDay) throw std::runtime_error("no way on was found");
}

}  // namespace playthrough
