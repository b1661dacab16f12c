#pragma once

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/image.h"
#include "platform/workers.h"

namespace platform {

/// A picture that the loader's threads decode from the top down, with its colours multiplied by their
/// opacity. The rows at the top can be used while the rest are being read.
class Decoding {
 public:
  static constexpr int allRows = std::numeric_limits<int>::max();

  /// Waits until the picture's first `rows` rows are read, then gives it; the rows below may still be on
  /// their way. With `allRows`, waits for the whole of it, unpacked too when that was asked for. Throws
  /// what decoding it threw, unless the rows asked for were read before that.
  const PackedImage& upTo(int rows = allRows);
  /// Whether `upTo(rows)` would give the picture, or throw, at once.
  bool has(int rows = allRows) const;
  /// The whole picture unpacked, when that was asked for, once. Waits for it.
  std::optional<UnpackedImage> takeUnpacked();
  /// Of the packed picture, once its size is known; 0 before.
  std::size_t bytes() const;

 private:
  friend class PictureLoader;

  bool hasLocked(int rows) const { return finished_ || (image_ && rows_ >= rows); }
  void read(const std::filesystem::path& png, bool whole);

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  /// Set before its first rows are read, and never moved after: the reading thread fills the rows below
  /// `rows_` while others read those above.
  std::optional<PackedImage> image_;
  int rows_ = 0;
  bool finished_ = false;
  std::exception_ptr failure_;
  std::optional<UnpackedImage> unpacked_;
};

/// Decodes pictures on threads of its own, so that a picture asked for ahead of time is ready when it is
/// shown, and the pictures that one frame shows first are decoded side by side.
class PictureLoader {
 public:
  PictureLoader();

  /// The threads start with the first. A decoding that has not begun when the loader goes is dropped,
  /// and must not be waited for then. With `whole`, the whole picture is also unpacked, as a texture of a
  /// single frame needs it.
  std::shared_ptr<Decoding> load(std::filesystem::path png, bool whole = false);
  /// Gives the memory that has been freed back to the system, after the pictures asked for so far.
  void tidy();
  /// Gives these pages back on the loader's threads: unmapping a large picture takes a frame's time.
  void discard(Pages pages);
  /// The same for a picture that is no longer needed.
  void discard(std::shared_ptr<Decoding> picture);

 private:
  Workers workers_;
};

}  // namespace platform
