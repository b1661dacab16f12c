#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

/// Stereo samples, left then right, with 1 as full scale.
using Signal = std::vector<std::array<float, 2>>;

std::size_t samplesIn(double seconds);
float peakOf(const Signal& signal);

/// Loudness in LUFS (the weighting of ITU-R BS.1770): for a loop its mean, for a one-shot that of
/// its loudest fifth of a second.
double loudnessOf(const Signal& signal, bool loops);

/// Adds all that rings on past `length` to the start, where it is heard when the loop comes round.
Signal foldLoop(const Signal& signal, std::size_t length);

/// Fades out and drops the end of a one-shot where it has become too quiet to hear.
void trimTail(Signal& signal);

/// Brings a signal to `loudness`, rounding off any peak that would come near full scale.
void level(Signal& signal, double loudness, bool loops);

}  // namespace bake
