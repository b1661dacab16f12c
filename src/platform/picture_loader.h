#pragma once

#include <filesystem>
#include <future>

#include "platform/image.h"
#include "platform/workers.h"

namespace platform {

/// Decodes pictures on threads of its own, so that a picture asked for ahead of time is ready when it is
/// shown, and the pictures that one frame shows first are decoded side by side.
class PictureLoader {
 public:
  PictureLoader();

  /// Its `get` gives the picture, or throws what decoding it threw. The threads start with the first.
  /// Dropped unread when the loader goes first, which breaks the future.
  std::future<PackedImage> load(std::filesystem::path png);
  /// Gives the memory that has been freed back to the system, after the pictures asked for so far.
  void tidy();

 private:
  Workers workers_;
};

}  // namespace platform
