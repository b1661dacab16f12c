#pragma once

#include <deque>
#include <future>

#include "platform/save_folder.h"

namespace platform {

/// Saves to disk in the background, so that no frame waits for it. It finishes every request before it goes.
class DiskStore : public rt::SaveStore {
 public:
  explicit DiskStore(std::filesystem::path root,
                     std::shared_ptr<SaveDisk> disk = std::make_shared<SaveDisk>())
      : folder_(std::move(root), std::move(disk)) {}
  ~DiskStore() override { wait(); }

  int submit(rt::SaveRequest request) override;
  std::optional<rt::SaveNotice> poll() override;

  /// Returns when every request is done. Called after each frame, it makes a run repeatable.
  void wait() const;

 private:
  SaveFolder folder_;
  int lastId_ = 0;
  std::deque<std::shared_future<rt::SaveNotice>> notices_;
};

}  // namespace platform
