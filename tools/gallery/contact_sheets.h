#pragma once

#include <filesystem>
#include <vector>

#include "platform/image.h"

namespace gallery {

/// Small copies of pictures, a dozen to a file.
class ContactSheets {
 public:
  explicit ContactSheets(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void add(const platform::Image& picture);
  /// Writes the last sheet, unless there has been only one picture in all.
  void finish();

 private:
  void write();

  std::filesystem::path folder_;
  std::vector<platform::Image> waiting_;
  int written_ = 0;
};

}  // namespace gallery
