#include "platform/picture_loader.h"

#include <malloc.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace platform {
namespace {

/// Enough to decode a room's pictures at once, while leaving cores to the drawing and the game.
constexpr unsigned mostThreads = 4;
/// How many rows are read between two tellings of the frame that may wait for them.
constexpr int rowsAtATime = 16;

}  // namespace

const PackedImage& Decoding::upTo(int rows) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return hasLocked(rows); });
  // Rows that were read stay good, whatever is found further down.
  if (failure_ && !(image_ && rows_ >= rows)) std::rethrow_exception(failure_);
  return *image_;
}

bool Decoding::has(int rows) const {
  const std::scoped_lock lock(mutex_);
  return hasLocked(rows);
}

std::optional<UnpackedImage> Decoding::takeUnpacked() {
  upTo();
  const std::scoped_lock lock(mutex_);
  return std::exchange(unpacked_, std::nullopt);
}

std::size_t Decoding::bytes() const {
  const std::scoped_lock lock(mutex_);
  return image_ ? image_->bytes() : 0;
}

bool Decoding::readHere() {
  if (begun_.exchange(true)) return false;
  read();
  return true;
}

void Decoding::tell() {
  changed_.notify_all();
  {
    const std::scoped_lock lock(progress_->mutex);
    ++progress_->count;
  }
  progress_->changed.notify_all();
}

void Decoding::read() {
  const std::filesystem::path& png = png_;
  try {
    RowReader reader(png);
    PackedImage* image = nullptr;
    if (reader.rowByRow()) {
      PackedImage started = reader.start();
      const std::scoped_lock lock(mutex_);
      image = &image_.emplace(std::move(started));
    }
    // Only this thread writes the rows that are not yet counted.
    for (int rows = 0; image && rows < image->size().height;) {
      rows = reader.read(*image, rowsAtATime);
      {
        const std::scoped_lock lock(mutex_);
        rows_ = rows;
      }
      tell();
    }
    if (!image) {
      PackedImage all(png);
      all.premultiply();
      const std::scoped_lock lock(mutex_);
      image = &image_.emplace(std::move(all));
    }
    std::optional<UnpackedImage> unpacked;
    if (whole_) unpacked = image->unpacked();
    const std::scoped_lock lock(mutex_);
    unpacked_ = std::move(unpacked);
    finished_ = true;
  } catch (...) {
    const std::scoped_lock lock(mutex_);
    failure_ = std::current_exception();
    finished_ = true;
  }
  tell();
}

PictureLoader::PictureLoader()
    : workers_(std::clamp(std::thread::hardware_concurrency() / 2, 1u, mostThreads)) {}

std::shared_ptr<Decoding> PictureLoader::load(std::filesystem::path png, bool whole) {
  std::shared_ptr<Decoding> decoding(new Decoding(std::move(png), whole, progress_));
  workers_.add([decoding] { decoding->readHere(); });
  return decoding;
}

void PictureLoader::discard(Pages pages) {
  // The task is dropped on the thread that runs it, and the pages with it.
  workers_.add([pages = std::make_shared<Pages>(std::move(pages))] {});
}

void PictureLoader::discard(std::shared_ptr<Decoding> picture) {
  workers_.add([picture = std::move(picture)] {});
}

std::uint64_t PictureLoader::progress() const {
  const std::scoped_lock lock(progress_->mutex);
  return progress_->count;
}

void PictureLoader::waitForProgress(std::uint64_t seen) {
  std::unique_lock lock(progress_->mutex);
  progress_->changed.wait(lock, [&] { return progress_->count > seen; });
}

void PictureLoader::tidy() {
  workers_.add([] { malloc_trim(0); });
}

}  // namespace platform
