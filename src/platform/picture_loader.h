#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/image.h"
#include "platform/workers.h"

namespace platform {

/// Told whenever any picture of a loader has more rows read, so that a frame can wait for the first of
/// several.
struct Progress {
  std::mutex mutex;
  std::condition_variable changed;
  std::uint64_t count = 0;
};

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
  /// Reads the picture on the calling thread, unless a thread of the loader has begun it. Returns whether
  /// it did: a frame that would only wait does better to read what it waits for itself.
  bool readHere();

 private:
  friend class PictureLoader;

  Decoding(std::filesystem::path png, bool whole, std::shared_ptr<Progress> progress)
      : png_(std::move(png)), whole_(whole), progress_(std::move(progress)) {}

  bool hasLocked(int rows) const { return finished_ || (image_ && rows_ >= rows); }
  void read();
  void tell();

  const std::filesystem::path png_;
  const bool whole_;
  const std::shared_ptr<Progress> progress_;
  std::atomic<bool> begun_ = false;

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

  /// How many times a picture has had rows read so far.
  std::uint64_t progress() const;
  /// Waits until that count has passed `seen`.
  void waitForProgress(std::uint64_t seen);

 private:
  std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
  Workers workers_;
};

}  // namespace platform
