/*
 * Measures and shapes stereo signals in memory, so that a sound reaches its loudness with its
 * peaks held below full scale. Loudness comes from two filters per channel and a running sum of
 * energy, and level turns the distance to the target into a single gain. trimTail measures against
 * the signal's own peak, so its cut does not depend on how loud the signal is.
 */
#include "bake/audio_signal.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0;
  double z2 = 0;

  // The state in z1 and z2 carries over between samples, so each channel needs its own copy, fed
  // in order.
  double operator()(double in) {
    const double out = b0 * in + z1;
    z1 = b1 * in - a1 * out + z2;
    z2 = b2 * in - a2 * out;
    return out;
  }
};

// The two stages of the loudness weighting, at 44.1 kHz.
constexpr Biquad kHeadShelf{1.53084123, -2.65097999, 1.16907908, -1.66365511, 0.71259543};
constexpr Biquad kLowCut{1, -2, 1, -1.98916967, 0.98919904};

float amplitudeOf(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

float magnitudeOf(const Signal::value_type& sample) {
  return std::max(std::abs(sample[0]), std::abs(sample[1]));
}

/// Leaves quiet samples alone and bends loud ones towards a ceiling that the codec cannot push over.
float roundOff(float value) {
  // Above 0.5 the curve approaches 0.78: an input of 1.0 comes out at about 0.765.
  constexpr float kKnee = 0.5F;
  constexpr float kHeadroom = 0.28F;
  const float excess = std::abs(value) - kKnee;
  return excess <= 0 ? value : std::copysign(kKnee + kHeadroom * std::tanh(excess / kHeadroom), value);
}

}  // namespace

std::size_t samplesIn(double seconds) {
  return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

float peakOf(const Signal& signal) {
  float peak = 0;
  for (const auto& sample : signal) peak = std::max(peak, magnitudeOf(sample));
  return peak;
}

double loudnessOf(const Signal& signal, bool loops) {
  std::array shelves{kHeadShelf, kHeadShelf};
  std::array lowCuts{kLowCut, kLowCut};
  const std::size_t window = loops ? signal.size() : samplesIn(0.2);
  // Any window's energy is the difference of two of these sums, so a long window costs no more
  // than a short one.
  std::vector<double> energy(signal.size() + 1);  // Of the first i samples.
  double loudest = 0;
  for (std::size_t i = 1; i <= signal.size(); ++i) {
    energy[i] = energy[i - 1];
    for (std::size_t side = 0; side < 2; ++side) {
      const double weighted = lowCuts[side](shelves[side](signal[i - 1][side]));
      energy[i] += weighted * weighted;
    }
    loudest = std::max(loudest, energy[i] - energy[i - std::min(i, window)]);
  }
  return -0.691 + 10 * std::log10(loudest / static_cast<double>(window));
}

Signal foldLoop(const Signal& signal, std::size_t length) {
  Signal loop(length);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    loop[i % length][0] += signal[i][0];
    loop[i % length][1] += signal[i][1];
  }
  return loop;
}

void trimTail(Signal& signal) {
  const float audible = peakOf(signal) * amplitudeOf(-54);
  while (!signal.empty() && magnitudeOf(signal.back()) < audible) signal.pop_back();
  // Of 1000 samples the last 100 fade: sample 900 is scaled by 0.99 and the last by 0.
  const std::size_t fade = signal.size() / 10;
  for (std::size_t i = 0; i < fade; ++i) {
    for (float& value : signal[signal.size() - 1 - i])
      value *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

void level(Signal& signal, double loudness, bool loops) {
  const float gain = amplitudeOf(loudness - loudnessOf(signal, loops));
  for (auto& sample : signal) sample = {roundOff(sample[0] * gain), roundOff(sample[1] * gain)};
}

}  // namespace bake
