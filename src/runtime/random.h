#pragma once

#include <cstdint>
#include <iterator>

namespace rt {

/// SplitMix64: the same seed gives the same numbers with every compiler.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  /// From `low` to `high`, both included.
  int whole(int low, int high) {
    return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
  }

  /// From `low` up to, but not including, `high`.
  double real(double low, double high) {
    return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
  }

  template <typename Range>
  const auto& pick(const Range& choices) {
    return std::data(choices)[whole(0, static_cast<int>(std::size(choices)) - 1)];
  }

 private:
  std::uint64_t state_;
};

}  // namespace rt
