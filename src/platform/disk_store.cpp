/*
 * Runs each save request as a task of its own that first waits for the one before, so requests are
 * performed, and their notices handed out, in the order of submission.
 */
#include "platform/disk_store.h"

namespace platform {

int DiskStore::submit(rt::SaveRequest request) {
  // The shared future is copied, so it outlives the entry that poll removes.
  auto earlier = notices_.empty() ? std::shared_future<rt::SaveNotice>() : notices_.back();
  auto work = [this, earlier, request = std::move(request), id = ++lastId_] {
    if (earlier.valid()) earlier.wait();
    const std::optional<rt::SaveNotice> refusal = rt::refusalOf(request);
    rt::SaveNotice notice = refusal ? *refusal : folder_.perform(request);
    notice.id = id;
    return notice;
  };
  notices_.push_back(std::async(std::launch::async, std::move(work)));
  return lastId_;
}

std::optional<rt::SaveNotice> DiskStore::poll() {
  if (notices_.empty() || notices_.front().wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return std::nullopt;
  rt::SaveNotice notice = notices_.front().get();
  notices_.pop_front();
  return notice;
}

void DiskStore::wait() const {
  if (!notices_.empty()) notices_.back().wait();
}

}  // namespace platform
