/*
 * Loads the assets, opens the store for saves, builds the host on top of both and hands the
 * platform loop a callback that runs one frame. Locals go in reverse order, so the program is
 * destroyed before the host, and the host before the store and the catalog it was given.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>

#include "game/content.h"
#include "game/core/program.h"
#include "platform/disk_store.h"
#include "platform/files.h"
#include "platform/loop.h"

namespace {

using namespace rt::literals;

constexpr const char* title = "Vornal Quibri";

void play(std::vector<std::string> arguments) {
  const rt::Catalog catalog = rt::Catalog::load(platform::assetFolder());
  const vq::Content content = vq::loadContent(catalog.folder());
  platform::DiskStore saves(platform::dataFolder());

  rt::Host host(catalog, saves, std::random_device()());
  host.localFolder = platform::dataFolder();
  host.arguments = std::move(arguments);
  if (std::ranges::count(host.arguments, "--log") > 0)
    host.log.sink = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };

  // Made in the first frame, when the host knows its display.
  std::optional<vq::Program> program;
  platform::run(host, title, "sprIcon"_spr, [&] {
    if (!program) program.emplace(host, content, vq::BuildTarget::ofThisBuild());
    return program->runFrame();
  });
}

}  // namespace

// The function's try block covers the whole run: a std::exception becomes one line on standard
// error and a failing exit status.
int main(int argc, char** argv) try {
  play({argv, argv + argc});
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  fmt::print(stderr, "{}: {}\n", title, failure.what());
  return EXIT_FAILURE;
}
