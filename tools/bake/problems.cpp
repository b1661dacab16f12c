#include "bake/problems.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

namespace bake {

std::string Location::text() const { return file.string() + ":" + std::to_string(line); }

SourceError::SourceError(const Location& where, const std::string& what)
    : std::runtime_error(where.text() + ": error: " + what) {}

void Problems::add(const std::exception& fault) {
  const std::scoped_lock lock(mutex_);
  messages_.insert(fault.what());
}

void Problems::attempt(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& fault) {
    add(fault);
  }
}

namespace {

/// As many as the build may run at once, where it says (CMake passes its own setting on to the bake),
/// or else one for each core.
std::size_t workerCount() {
  if (const char* level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL"))
    if (const int jobs = std::atoi(level); jobs > 0) return static_cast<std::size_t>(jobs);
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

void Problems::attemptAll(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto drain = [&] {
    for (std::size_t index = next++; index < count; index = next++) attempt([&] { work(index); });
  };
  std::vector<std::jthread> workers;
  while (workers.size() + 1 < std::min(count, workerCount())) workers.emplace_back(drain);
  drain();
}

std::string Problems::report() const {
  std::string lines;
  for (const std::string& message : messages_) lines += message + "\n";
  return lines;
}

}  // namespace bake
