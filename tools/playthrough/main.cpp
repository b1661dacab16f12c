/*
 * Loads the game's content, plays one run and reports how it went. A fault in the arguments or the
 * loading ends `main` with a message. A fault during play is caught by the inner `play`, so that
 * the statistics and the outcome are still printed. Either way the exit status shows the failure.
 */
#include <chrono>
#include <cstdlib>

#include "game/content.h"
#include "platform/files.h"
#include "playthrough/run.h"

namespace {

void complain(const std::exception& failure) { fmt::print(stderr, "playthrough: {}\n", failure.what()); }

bool play(playthrough::Run& run) try {
  run.play();
  return true;
} catch (const std::exception& failure) {
  complain(failure);
  return false;
}

}  // namespace

int main(int argc, char** argv) try {
  const auto request = playthrough::Request::parse({argv + 1, argv + argc});
  const rt::Catalog catalog = rt::Catalog::load(platform::assetFolder());
  const vq::Content content = vq::loadContent(catalog.folder());
  playthrough::Run run(request, catalog, content);

  const auto start = std::chrono::steady_clock::now();
  const bool reached = play(run);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  // Game time in seconds, which is set against the clock below to give the speed.
  const double played = static_cast<double>(run.frames()) / rt::framesPerSecond;
  fmt::print("{} frames ({:.0f} minutes), {} rooms, {:.0f} times real time\n", run.frames(), played / 60,
             run.roomsSeen(), played / taken.count());
  fmt::print("{}", run.outcome());
  return reached ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  complain(failure);
  return EXIT_FAILURE;
}
