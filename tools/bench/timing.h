#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

using Milliseconds = std::chrono::duration<double, std::milli>;
using Times = std::vector<Milliseconds>;

Milliseconds timeOf(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

/// The times of `count` calls. One more goes before them, to compile the shaders and load the pictures.
Times timesOf(int count, auto&& work) {
  work();
  Times times;
  while (std::ssize(times) < count) times.push_back(timeOf(work));
  return times;
}

inline Milliseconds percentile(Times times, std::size_t percent) {
  std::ranges::sort(times);
  return times.at((times.size() - 1) * percent / 100);
}

inline Milliseconds median(const Times& times) { return percentile(times, 50); }

}  // namespace bench
