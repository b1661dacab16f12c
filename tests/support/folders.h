#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// The top of the project, the baked assets, and the built programs.
std::filesystem::path sourceFolder();
std::filesystem::path bakedFolder();
std::filesystem::path binFolder();

/// An empty folder of a test's own, which goes when this does.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

  /// Makes the folders on the way too.
  void write(const std::filesystem::path& name, std::string_view content) const;
  /// Empty when there is no such file.
  std::string read(const std::filesystem::path& name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace support
