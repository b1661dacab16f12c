#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The baked assets, beside the running program or where it was installed.
std::filesystem::path assetFolder();

/// Where the player's files are kept. It may not exist yet.
std::filesystem::path dataFolder();

/// Unset when there is no such file. Throws std::system_error when there is one that cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// An open file or folder. Every failure throws std::system_error with its path.
class File {
 public:
  File(std::filesystem::path path, int flags);
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  std::string read();
  void write(std::string_view bytes);
  /// Returns once what was written would survive a power cut.
  void sync();
  /// Waits until no other process holds it, and holds it while it is open.
  void lock();

 private:
  void require(bool done) const;

  std::filesystem::path path_;
  int handle_;
};

/// While it lives, whatever the process writes to its standard error is lost.
class QuietErrors {
 public:
  QuietErrors();
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;
  ~QuietErrors();

 private:
  int kept_;
};

}  // namespace platform
