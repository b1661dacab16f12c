#include "platform/picture_loader.h"

#include <malloc.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

/// Enough to decode a room's pictures at once, while leaving cores to the drawing and the game.
constexpr unsigned mostThreads = 4;

}  // namespace

PictureLoader::PictureLoader() = default;

PictureLoader::~PictureLoader() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::future<PackedImage> PictureLoader::load(std::filesystem::path png) {
  auto task = std::make_shared<std::packaged_task<PackedImage()>>(
      [png = std::move(png)] { return PackedImage(png); });
  std::future<PackedImage> result = task->get_future();
  add([task] { (*task)(); });
  return result;
}

void PictureLoader::tidy() {
  add([] { malloc_trim(0); });
}

void PictureLoader::add(std::function<void()> task) {
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(task));
  }
  if (threads_.empty()) {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, mostThreads);
    for (unsigned each = 0; each < count; ++each) threads_.emplace_back([this] { work(); });
  }
  wake_.notify_one();
}

void PictureLoader::work() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    task();
  }
}

}  // namespace platform
