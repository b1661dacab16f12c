#pragma once

namespace rt {

inline constexpr int framesPerSecond = 60;
/// Frames in a tick.
inline constexpr int alarmMulti = 2;
/// Turns a rate per tick into a rate per frame.
inline constexpr double fpsMulti = 0.5;

struct Frames {
  int count = 0;
};

/// Thirtieths of a second: the unit that most durations are written in.
struct Ticks {
  int count = 0;

  constexpr operator Frames() const { return {count * alarmMulti}; }
};

constexpr double perTick(double rate) { return rate * fpsMulti; }

namespace literals {
consteval Frames operator""_frames(unsigned long long count) { return {static_cast<int>(count)}; }
consteval Ticks operator""_ticks(unsigned long long count) { return {static_cast<int>(count)}; }
}  // namespace literals

}  // namespace rt
