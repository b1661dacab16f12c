/*
 * Feeds one mutex-guarded queue to a fixed number of threads, each looping in `work` until the
 * destructor raises `stopping_`, wakes them all and joins them.
 */
#include "platform/workers.h"

namespace platform {

Workers::Workers(unsigned threads) : count_(threads) {}

Workers::~Workers() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Workers::add(std::function<void()> task) {
  {
    const std::scoped_lock lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(task));
    // Only the owner's thread adds the first task, so the threads are started once.
    if (threads_.empty())
      for (unsigned each = 0; each < count_; ++each) threads_.emplace_back([this] { work(); });
  }
  wake_.notify_one();
}

void Workers::work() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    // Runs with the mutex released, so that other threads can take tasks meanwhile and the task
    // itself can call `add`.
    task();
  }
}

}  // namespace platform
