#pragma once

#include <filesystem>
#include <future>
#include <optional>

#include "platform/image.h"
#include "platform/workers.h"

namespace platform {

/// A picture as the loader leaves it, with its colours multiplied by their opacity.
struct LoadedPicture {
  PackedImage packed;
  std::optional<UnpackedImage> whole;  ///< When it was asked for.
};

/// Decodes pictures on threads of its own, so that a picture asked for ahead of time is ready when it is
/// shown, and the pictures that one frame shows first are decoded side by side.
class PictureLoader {
 public:
  PictureLoader();

  /// Its `get` gives the picture, or throws what decoding it threw. The threads start with the first.
  /// Dropped unread when the loader goes first, which breaks the future. With `whole`, the whole picture
  /// is also unpacked, as a texture of a single frame needs it.
  std::future<LoadedPicture> load(std::filesystem::path png, bool whole = false);
  /// Gives the memory that has been freed back to the system, after the pictures asked for so far.
  void tidy();
  /// Gives these pages back on the loader's threads: unmapping a large picture takes a frame's time.
  void discard(Pages pages);

 private:
  Workers workers_;
};

}  // namespace platform
