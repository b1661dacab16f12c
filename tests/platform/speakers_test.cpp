/*
 * Drives the mixer and the speakers together through a loopback output and judges the sound by its
 * samples. The fixture writes a tone to a temporary folder; run() hands each frame's commands to
 * the speakers and collects what comes out. Playback carries on from one run() to the next, so the
 * frame counts within a test add up.
 */
#include "platform/speakers.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "runtime/error.h"
#include "runtime/time.h"
#include "support/folders.h"

namespace platform {
namespace {

using Samples = std::vector<float>;

constexpr int rate = Speakers::loopbackRate;
constexpr int samplesPerFrame = rate / rt::framesPerSecond;
constexpr double amplitude = 0.5;
constexpr double radiansPerSample = 2 * std::numbers::pi * 120 / rate;

double peak(std::span<const float> samples) {
  // max returns the sample itself, not its projection, so a negative one needs the outer abs.
  // There must be at least one sample.
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// A click or a gap shows as a step far steeper than the tone's own.
void expectSmooth(const Samples& samples) {
  for (std::size_t i = 1; i < samples.size(); ++i)
    ASSERT_LT(std::abs(samples[i] - samples[i - 1]), 5 * amplitude * radiansPerSample) << "at " << i;
}

/// The real mixer and the real output, with half a second of a tone in the left channel.
class Playback : public testing::Test {
 protected:
  static constexpr rt::SoundId tone = 0;

  Playback() {
    std::vector<std::int16_t> wave(rate);
    // Samples alternate left and right, so this leaves the right channel at zero. The half second
    // holds 60 whole waves of 120 Hz, so a loop joins up at the same phase.
    for (std::size_t i = 0; i < wave.size(); i += 2)
      wave[i] = static_cast<std::int16_t>(32767 * amplitude * std::sin(radiansPerSample * (i / 2)));
    assets.write("tone.raw", {reinterpret_cast<const char*>(wave.data()), wave.size() * sizeof wave[0]});
    EXPECT_EQ(std::system(("oggenc --quiet --raw -q10 " + (assets / "tone.raw").string()).c_str()), 0);
    mixer.reset({{&info, 0}});
  }

  /// Returns the left channel.
  Samples run(int frames) {
    Samples left;
    for (int frame = 0; frame < frames; ++frame) {
      mixer.endFrame();
      speakers.play(mixer.commands());
      speakers.keepUp();
      const Samples both = speakers.listen(samplesPerFrame);
      for (std::size_t i = 0; i < both.size(); i += 2) {
        left.push_back(both[i]);
        // Vorbis is lossy, so the silent channel need not come back as exact zeros.
        EXPECT_LT(std::abs(both[i + 1]), 0.02);
      }
    }
    return left;
  }

  // Declared before speakers, which takes its path, and so also destroyed after it.
  support::TempFolder assets;
  const rt::SoundInfo info{"tone", "tone.ogg", 0.5};
  rt::Mixer mixer;
  Speakers speakers{assets.path(), Speakers::Output::loopback};
};

TEST_F(Playback, ASoundPlaysToItsEndAtTheGainSetAfterItsStart) {
  mixer.play(tone);
  mixer.setGain(tone, 0.5);
  // The sound lasts 30 frames of 1/60 second: 29 and 1 here, then one frame of leeway before
  // silence is due.
  EXPECT_NEAR(peak(run(29)), amplitude / 2, 0.01);
  EXPECT_NEAR(peak(run(1)), amplitude / 2, 0.01);
  run(1);
  EXPECT_EQ(peak(run(10)), 0);
  EXPECT_EQ(speakers.voices(), 0u);
}

TEST_F(Playback, ALoopRampsWithoutASeamAndStopsWithoutAClick) {
  mixer.loop(tone);
  Samples heard = run(100);
  const auto hear = [&](int frames) {
    const Samples more = run(frames);
    heard.insert(heard.end(), more.begin(), more.end());
    return peak(std::span(more).last(samplesPerFrame));
  };
  mixer.setGain(tone, 0, 1000);
  EXPECT_NEAR(hear(30), amplitude / 2, 0.03);
  mixer.setGain(tone, 1);
  EXPECT_NEAR(hear(5), amplitude, 0.01);
  // On to a crest of the wave.
  const Samples quarter = speakers.listen(samplesPerFrame / 8);
  // A frame holds two waves of the tone, so an eighth of a frame is a quarter wave. A bare cut at
  // the crest would make the largest step possible.
  for (std::size_t i = 0; i < quarter.size(); i += 2) heard.push_back(quarter[i]);
  mixer.stop(tone);
  EXPECT_EQ(hear(5), 0);
  expectSmooth(heard);
  EXPECT_EQ(speakers.voices(), 0u);
}

TEST_F(Playback, APausedSoundGoesOnWhereItWas) {
  mixer.play(tone);
  run(20);
  mixer.pauseAll();
  run(3);
  // Sixty frames are twice the sound's length, so a voice that ran on unheard would be over before
  // the resume.
  EXPECT_EQ(peak(run(60)), 0);
  mixer.resumeAll();
  run(5);
  EXPECT_NEAR(peak(run(1)), amplitude, 0.01);
  run(2);
  // A voice begun afresh would be only 8 frames into its 30 here.
  EXPECT_EQ(peak(run(5)), 0);
}

TEST_F(Playback, ALoopComesBackAfterALongStall) {
  mixer.loop(tone);
  run(10);
  speakers.listen(3 * rate);
  run(1);
  EXPECT_NEAR(peak(run(1)), amplitude, 0.01);
}

TEST_F(Playback, SoundsStartedTogetherStartOnTheSameSample) {
  // Copies of one file, opened side by side: late or out of step, they would not add up to twice the tone
  // in the first frame.
  constexpr int copies = 4;
  std::vector<rt::SoundInfo> infos(copies, info);
  std::vector<rt::SoundDef> sounds;
  // By reference, since the definition holds a pointer: infos must stay in place while the mixer
  // uses it.
  for (const rt::SoundInfo& each : infos) sounds.push_back({&each, 0});
  mixer.reset(sounds);
  for (rt::SoundId sound = 0; sound < copies; ++sound) {
    mixer.play(sound);
    mixer.setGain(sound, 0.5);
  }
  EXPECT_NEAR(peak(run(1)), copies * amplitude / 2, 0.02);
  expectSmooth(run(20));
}

TEST_F(Playback, ADamagedSoundIsNamed) {
  assets.write("tone.ogg", assets.read("tone.ogg").substr(0, 200));
  mixer.play(tone);
  EXPECT_THAT([&] { run(1); }, testing::ThrowsMessage<rt::FatalError>(testing::HasSubstr("tone.ogg")));
}

}  // namespace
}  // namespace platform
