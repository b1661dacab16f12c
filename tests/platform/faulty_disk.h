#pragma once

#include <fstream>
#include <optional>
#include <system_error>

#include "platform/save_folder.h"

namespace support {

/// A disk on which operations fail: one or a few in turn, every one from some step on as if the program
/// had been killed there, every write, or every write that would need more room than there is.
class FaultyDisk : public platform::SaveDisk {
 public:
  int failAt = -1;  ///< The first operation to fail, counting from 0; none if negative.
  int failures = 1;
  bool kill = false;  ///< Then every operation fails from `failAt` on.
  bool failWrites = false;
  std::errc error = std::errc::no_space_on_device;
  /// Bytes that the files under `root` may take.
  std::optional<std::uintmax_t> room;
  Path root;
  /// A folder that holds a file of this name cannot be removed, as if another user owned it.
  std::string notMine = "not mine";

  int steps = 0;         ///< Operations so far.
  bool faulted = false;  ///< Whether `failAt` was reached.

  Entry entry(const Path& path) override {
    step(path);
    return SaveDisk::entry(path);
  }
  std::vector<std::string> list(const Path& folder) override {
    step(folder);
    return SaveDisk::list(folder);
  }
  std::string read(const Path& file, std::size_t limit) override {
    step(file);
    return SaveDisk::read(file, limit);
  }
  void write(const Path& file, std::string_view bytes) override {
    change(file);
    if (room && used() + bytes.size() > *room) refuse(file, std::errc::no_space_on_device);
    // Kills are made here, not by cutting the power, so nothing need wait for the disk.
    if (std::filesystem::exists(file)) refuse(file, std::errc::file_exists);
    std::ofstream(file, std::ios::binary) << bytes;
  }
  void copy(const Path& from, const Path& to) override {
    change(to);
    SaveDisk::copy(from, to);
  }
  void makeFolder(const Path& folder) override {
    change(folder);
    SaveDisk::makeFolder(folder);
  }
  void sync(const Path& folder) override { step(folder); }
  void rename(const Path& from, const Path& to) override {
    change(from);
    SaveDisk::rename(from, to);
  }
  void remove(const Path& path) override {
    change(path);
    if (std::filesystem::exists(path / notMine)) refuse(path, std::errc::permission_denied);
    SaveDisk::remove(path);
  }
  bool hold(const Path& folder) override {
    step(folder);
    return SaveDisk::hold(folder);
  }

 private:
  [[noreturn]] static void refuse(const Path& path, std::errc why) {
    throw std::system_error(std::make_error_code(why), path.string());
  }

  void step(const Path& path) {
    const int now = steps++;
    if (failAt < 0 || now < failAt || (!kill && now >= failAt + failures)) return;
    faulted = true;
    refuse(path, error);
  }

  void change(const Path& path) {
    step(path);
    if (failWrites) refuse(path, error);
  }

  std::uintmax_t used() const {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
      if (entry.is_regular_file()) bytes += entry.file_size();
    return bytes;
  }
};

}  // namespace support
