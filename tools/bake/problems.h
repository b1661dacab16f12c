#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace bake {

struct Location {
  std::filesystem::path file;
  int line = 1;

  std::string text() const;
};

/// A fault in a source, worded as a compiler would: "file:line: error: what".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Location& where, const std::string& what);
};

/// Gathers faults from any thread, so that one run reports them all.
class Problems {
 public:
  void add(const std::exception& fault);

  /// Runs the work, and notes what it throws.
  void attempt(const std::function<void()>& work);

  /// Attempts `work(0)` to `work(count - 1)` on every core.
  void attemptAll(std::size_t count, const std::function<void(std::size_t)>& work);

  bool any() const { return !messages_.empty(); }

  /// One line for each different fault.
  std::string report() const;

 private:
  std::mutex mutex_;
  std::set<std::string> messages_;
};

}  // namespace bake
