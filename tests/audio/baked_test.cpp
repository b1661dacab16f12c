// Measures the sounds as they are shipped, after the codec.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>

#include "bake/audio.h"
#include "bake/audio_signal.h"
#include "platform/ogg_stream.h"
#include "support/folders.h"
#include "support/stage.h"

namespace vq::test {
namespace {

using bake::Signal;

// On a scale where full level is 1, so about 46 dB below it.
constexpr float inaudible = 0.005F;

std::vector<bake::SoundSource> sources() {
  return bake::listSounds(support::sourceFolder() / "assets/audio");
}

Signal decode(const rt::SoundInfo& info) {
  platform::OggStream stream(support::bakedFolder() / info.file, false);
  // Holds a second more than the catalog states, so that a file that is too long shows up as such
  // in the length check.
  std::vector<std::int16_t> room(2 * bake::samplesIn(info.seconds + 1));
  const std::span samples = stream.read(room);
  Signal signal(samples.size() / 2);
  // The two channels alternate: sample 5 goes to moment 2, side 1.
  for (std::size_t i = 0; i < samples.size(); ++i) signal[i / 2][i % 2] = samples[i] / 32768.0F;
  return signal;
}

/// The sharpest corner in the wave at the samples `from` up to `to`, which may lie across the loop's end.
float sharpestBend(const Signal& loop, std::ptrdiff_t from, std::ptrdiff_t to) {
  // Wraps round the loop: -1 is its last sample, and the index one past the end is its first.
  const auto at = [&](std::ptrdiff_t i) { return loop[(i + std::ssize(loop)) % std::ssize(loop)]; };
  float sharpest = 0;
  // The bend is the second difference: 0, 0.1, 0.2 runs straight and gives 0, while 0, 0.1, 0
  // gives 0.2.
  for (std::ptrdiff_t i = from; i < to; ++i)
    for (const int side : {0, 1})
      sharpest = std::max(sharpest, std::abs(at(i - 1)[side] - 2 * at(i)[side] + at(i + 1)[side]));
  return sharpest;
}

void expectNoSeam(const Signal& loop) {
  constexpr std::ptrdiff_t near = bake::kSampleRate / 10;
  // The samples -1 and 0 are left out, as their bends reach across the seam. The seam is judged
  // against its surroundings because a bright sound has sharp bends everywhere.
  const float around = std::max(sharpestBend(loop, -near, -1), sharpestBend(loop, 1, near));
  EXPECT_LT(sharpestBend(loop, -1, 1), 1.5F * around + inaudible);
}

void measure(const bake::SoundSource& source) {
  SCOPED_TRACE(source.name);
  const rt::SoundInfo& info = *bakedCatalog().findSound(source.name);
  const Signal signal = decode(info);
  EXPECT_NEAR(static_cast<double>(signal.size()) / bake::kSampleRate, info.seconds, 0.001);
  // A player stays ten or twenty minutes in a place, so what plays under a room must not come round often.
  const bool underARoom =
      source.file.parent_path().filename() == "ambience" && source.kind.name == "ambience";
  EXPECT_GE(info.seconds, source.isTune() ? 180 : underARoom ? 120 : 0.02);
  EXPECT_NEAR(bake::loudnessOf(signal, source.kind.loops), source.kind.loudness, 1);
  EXPECT_LT(bake::peakOf(signal), 0.9F);
  // A loop must run on into its own beginning; any other sound must end near silence, or its end
  // would click.
  if (source.kind.loops)
    expectNoSeam(signal);
  else
    EXPECT_LT(bake::peakOf({signal.back()}), inaudible);
}

TEST(BakedSounds, EverySoundHasASourceAndEverySourceASound) {
  for (const Sound sound : allSounds().subspan(1)) {
    const std::string_view name = nameOf(sound);
    EXPECT_TRUE(bakedCatalog().findSound(name)) << name;
  }
  for (const bake::SoundSource& source : sources()) EXPECT_TRUE(idNamed<Sound>(source.name)) << source.name;
}

TEST(BakedSounds, EachHasItsLengthAndLoudnessWithoutClippingOrASeam) {
  const std::vector<bake::SoundSource> all = sources();
  std::array<std::future<void>, 4> workers;
  // Each worker takes every fourth source: with ten, worker 1 measures 1, 5 and 9. Its number is
  // captured by value, since the loop goes on changing it.
  for (std::size_t first = 0; first < workers.size(); ++first)
    workers[first] = std::async(std::launch::async, [&, first] {
      for (std::size_t i = first; i < all.size(); i += workers.size()) measure(all[i]);
    });
  // Waits for the worker, and passes on an exception thrown in it.
  for (std::future<void>& worker : workers) worker.get();
}

TEST(BakedSounds, TheRiftsTwoLayersStayInStep) {
  // Compared exactly, because loops of unequal length would drift further apart with each round.
  EXPECT_EQ(bakedCatalog().findSound("sndRiftMusic")->seconds,
            bakedCatalog().findSound("sndRiftMusicDrums")->seconds);
}

}  // namespace
}  // namespace vq::test
