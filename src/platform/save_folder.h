#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "runtime/storage.h"

namespace platform {

/// Save groups on disk, each a folder of its name that only ever changes as a whole.
///
/// A write builds the next set in GROUP.draft and commits it by one rename, to a name that says what is
/// to become of the old set:
///
///   GROUP.saved     the old set becomes GROUP.previous
///   GROUP.amended   it is dropped
///   GROUP.cleared   it becomes GROUP.aside-N, for good
///
/// Then the new set takes the group's name. If that is cut short, loads read the committed set where
/// it lies, and the next write finishes the job.
class SaveFolder {
 public:
  explicit SaveFolder(std::filesystem::path root) : root_(std::move(root)) {}

  /// Runs before each operation that changes the disk. Tests throw from it.
  std::function<void()> beforeChange = [] {};

  rt::SaveNotice perform(const rt::SaveRequest& request) const;

 private:
  using Path = std::filesystem::path;
  using Kind = rt::SaveRequest::Kind;

  rt::SaveFiles read(const Path& group, const rt::SaveRequest& request) const;
  void write(const Path& group, const rt::SaveRequest& request) const;
  void writeDraft(const Path& group, const Path& draft, const rt::SaveRequest& request) const;
  void putInPlace(const Path& group) const;

  void writeFile(const Path& file, std::string_view bytes) const;
  void sync(const Path& folder) const;
  void rename(const Path& from, const Path& to) const;
  void remove(const Path& folder) const;

  Path root_;
};

}  // namespace platform
