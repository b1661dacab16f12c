/*
 * Measures this process through /proc and times a launch by running its own executable as a child.
 * timeLaunch and showFirstFrame are the two ends of one pipe: the parent waits for the first byte
 * that the child prints.
 */
#include "bench/process.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include "game/content.h"
#include "game/core/program.h"
#include "platform/files.h"
#include "platform/loop.h"

namespace bench {
namespace {

using namespace rt::literals;

// The kernel gives kB after the name: "VmRSS: 51200 kB" becomes 50. stod skips the blanks and
// stops at the unit.
double statusInMebibytes(std::string_view field) {
  const std::string status = platform::readFile("/proc/self/status").value();
  return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

}  // namespace

double residentMebibytes() { return statusInMebibytes("VmRSS:"); }
double peakMebibytes() { return statusInMebibytes("VmHWM:"); }

void startPeakAfresh() {
  // Comes before the reset, since the new peak starts from what is resident at that moment.
  malloc_trim(0);
  // The kernel's way to reset a process's peak.
  std::unique_ptr<std::FILE, decltype(&std::fclose)> refs(std::fopen("/proc/self/clear_refs", "w"),
                                                          std::fclose);
  if (!refs || std::fputs("5", refs.get()) < 0)
    throw std::runtime_error(
        "the peak memory cannot be started afresh: /proc/self/clear_refs is not writable");
}

ScratchFolder::ScratchFolder() {
  // mkdtemp writes the final name over the six X's, so it needs a string of its own to change.
  std::string name = std::filesystem::temp_directory_path() / "bench-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error(fmt::format("{} cannot be made", name));
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  // Takes the error instead of a throw, which must not leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void showFirstFrame() {
  const rt::Catalog catalog = rt::Catalog::load(platform::assetFolder());
  const vq::Content content = vq::loadContent(catalog.folder());
  rt::MemoryStore saves;
  rt::Host host(catalog, saves, 1);
  std::optional<vq::Program> program;
  platform::run(host, "bench", "sprIcon"_spr, [&] {
    // The first call makes the program and runs one frame; the second prints the line and returns
    // false instead of running another.
    if (!program) return program.emplace(host, content, vq::BuildTarget::ofThisBuild()).runFrame();
    fmt::print("shown\n");
    // Output to a pipe is held in a buffer, and without this the line would leave only at exit,
    // adding the shutdown to the launch.
    std::fflush(stdout);
    return false;
  });
}

Milliseconds timeLaunch() {
  // The number is the parent's, as /proc/self would mean the shell here.
  const std::string command =
      fmt::format("SDL_VIDEODRIVER=offscreen exec /proc/{}/exe {}", getpid(), firstFrameArgument);
  // Declared outside the timed part, because pclose waits for the child to end.
  std::unique_ptr<FILE, int (*)(FILE*)> output(nullptr, pclose);
  return timeOf([&] {
    output.reset(popen(command.c_str(), "r"));
    if (!output || std::fgetc(output.get()) == EOF) throw std::runtime_error("the game did not start");
  });
}

}  // namespace bench
