#include "platform/picture_loader.h"

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace platform {
namespace {

/// Enough to decode a room's pictures at once, while leaving cores to the drawing and the game.
constexpr unsigned mostThreads = 4;

}  // namespace

PictureLoader::PictureLoader()
    : workers_(std::clamp(std::thread::hardware_concurrency() / 2, 1u, mostThreads)) {}

std::future<LoadedPicture> PictureLoader::load(std::filesystem::path png, bool whole) {
  auto task = std::make_shared<std::packaged_task<LoadedPicture()>>([png = std::move(png), whole] {
    LoadedPicture picture{PackedImage(png), std::nullopt};
    picture.packed.premultiply();
    if (whole) picture.whole = picture.packed.unpacked();
    return picture;
  });
  std::future<LoadedPicture> result = task->get_future();
  workers_.add([task] { (*task)(); });
  return result;
}

void PictureLoader::discard(Pages pages) {
  // The task is dropped on the thread that runs it, and the pages with it.
  workers_.add([pages = std::make_shared<Pages>(std::move(pages))] {});
}

void PictureLoader::tidy() {
  workers_.add([] { malloc_trim(0); });
}

}  // namespace platform
