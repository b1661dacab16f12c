/*
 * Checks the mixer by the commands that it hands out for each frame, without any audio device.
 * What play(), setGain() and the like ask for shows up in commands() after endFrame(); run() plays
 * some frames and returns only the last list. A frame is 1/60 second, so ramps and lengths can be
 * counted in frames.
 */
#include "runtime/mixer.h"

#include <gmock/gmock.h>

namespace rt {
namespace {

using enum MixerCommand::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P2(Command, kind, level, "") { return arg.kind == kind && equal(arg.gain, level); }
MATCHER_P(Command, kind, "") { return arg.kind == kind; }

class Mixing : public testing::Test {
 protected:
  enum : SoundId { music, click, silence };

  // The order is that of the enum, whose values serve as indexes. Only music is in group 1, and
  // silence has no sound behind it.
  Mixing() { mixer.reset({{&tune_, 1}, {&tick_, 0}, {nullptr, 0}}); }

  /// Returns the commands of the last frame.
  const std::vector<MixerCommand>& run(int frames = 1) {
    for (int i = 0; i < frames; ++i) mixer.endFrame();
    return mixer.commands();
  }

  Mixer mixer;

 private:
  const SoundInfo tune_{"tune", "", 60};
  const SoundInfo tick_{"tick", "", 0.1};
};

TEST_F(Mixing, ARampIsEvenCanBeTurnedRoundAndEndsExactly) {
  mixer.loop(music);
  mixer.setGain(music, 0, 1000);
  run(30);
  EXPECT_NEAR(mixer.gain(music), 0.5, tolerance);
  EXPECT_THAT(run(), ElementsAre(Command(gain, 0.5)));
  mixer.setGain(music, 0.9, 500);
  // 500 ms are 30 frames: after 29 the gain is still short of 0.9, and the thirtieth lands on it
  // exactly.
  run(29);
  EXPECT_LT(mixer.gain(music), 0.9);
  run();
  EXPECT_EQ(mixer.gain(music), 0.9);
  EXPECT_THAT(run(2), IsEmpty());
}

TEST_F(Mixing, TheGainBelongsToTheSoundAndIsInPlaceWhenAVoiceStarts) {
  mixer.loop(music);
  mixer.setGain(music, 0);
  mixer.setGain(music, 0.4, 100);
  EXPECT_THAT(run(), ElementsAre(Command(start, 0)));
  mixer.stop(music);
  // The ramp of 6 frames goes on while no voice sounds.
  run(10);
  mixer.play(music);
  mixer.play(music);
  EXPECT_THAT(run(), ElementsAre(Command(start, 0.4), Command(start, 0.4)));
}

TEST_F(Mixing, ASoundRunsOutUnlessItIsPaused) {
  mixer.play(silence);
  mixer.play(click);
  EXPECT_EQ(run().size(), 1u);
  mixer.pauseAll();
  mixer.loop(music);
  EXPECT_THAT(run(), ElementsAre(Command(MixerCommand::Kind::pause), Command(start)));
  run(100);
  mixer.resumeAll();
  // The click lasts 6 frames: one before the pause, then 4 and 1 after it. The 100 paused frames
  // do not count.
  run(4);
  EXPECT_TRUE(mixer.playing(click));
  run();
  EXPECT_FALSE(mixer.playing(click));
}

TEST_F(Mixing, WhenAllVoicesAreTakenTheLeastImportantGivesWay) {
  mixer.loop(music, 5);
  for (std::size_t i = 1; i < Mixer::voiceLimit; ++i) mixer.play(click, 1);
  run();
  // The voices are all above importance 0, so this click gets none; the next one, equal to the
  // other clicks, displaces one of them.
  mixer.play(click, 0);
  EXPECT_THAT(run(), IsEmpty());
  mixer.play(click, 1);
  EXPECT_THAT(run(), ElementsAre(Command(stop), Command(start)));
  EXPECT_TRUE(mixer.playing(music));
}

TEST_F(Mixing, AGroupLoadsOnALaterFrameAndTakesItsSoundsAlongWhenItGoes) {
  mixer.loadGroup(1);
  EXPECT_FALSE(mixer.groupLoaded(1));
  EXPECT_EQ(mixer.beginFrame().size(), 1u);
  EXPECT_TRUE(mixer.groupLoaded(1));
  mixer.loop(music);
  mixer.loop(click);
  mixer.unloadGroup(1);
  mixer.beginFrame();
  EXPECT_FALSE(mixer.playing(music));
  EXPECT_TRUE(mixer.playing(click));
}

TEST_F(Mixing, AnEmitterForAnotherListenerIsNotHeardOnTheSpeakers) {
  mixer.playOn({.listenerMask = 2}, click);
  // The voice starts all the same, at gain 0.
  EXPECT_THAT(run(), ElementsAre(Command(start, 0)));
}

}  // namespace
}  // namespace rt
