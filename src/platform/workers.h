#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Threads that take tasks in the order in which they were added, so that work that a frame would wait
/// for is done beside it.
class Workers {
 public:
  /// The threads start with the first task.
  explicit Workers(unsigned threads);
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  /// Waits for the tasks that have begun; the rest are dropped.
  ~Workers();

  /// A task may add another.
  void add(std::function<void()> task);

 private:
  void work();

  const unsigned count_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace platform
