#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/image.h"

namespace platform {

/// Decodes pictures on threads of its own, so that a picture asked for ahead of time is ready when it is
/// shown, and the pictures that one frame shows first are decoded side by side.
class PictureLoader {
 public:
  PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;
  /// Waits for the pictures being decoded; the rest are dropped, and their futures broken.
  ~PictureLoader();

  /// Its `get` gives the picture, or throws what decoding it threw. The threads start with the first.
  std::future<PackedImage> load(std::filesystem::path png);
  /// Gives the memory that has been freed back to the system, after the pictures asked for so far.
  void tidy();

 private:
  void add(std::function<void()> task);
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace platform
