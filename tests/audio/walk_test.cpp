// Listens to the real game through the real output.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/presentation/sound/helpers.h"
#include "platform/speakers.h"
#include "support/folders.h"
#include "support/stage.h"

namespace vq::test {
namespace {

// Runs the game and feeds its mixer's commands to speakers that hand their output back as samples.
class Walk : public testing::Test, public Stage {
 protected:
  struct Heard {
    double level = 0;     ///< The root of the mean square.
    double sharpest = 0;  ///< The sharpest corner in the wave. A click is one.
  };

  // The rooms are reduced to the objects that start, hold or stop sound. The frame at the end lets
  // the room change happen before a test begins.
  Walk() {
    content.rooms.replace("aiRoom"_room, [](RoomSetup& room) { scr_colABGM(room.add<objSoundBGM>()); });
    content.rooms.replace("colAShip"_room, [](RoomSetup& room) {
      room.add<objSoundBGM>().loop({.useSound = "sndShipHum"_snd, .thisRoomSFX = true});
      room.add<objSoundVol>().hold({.useSound = "sndBGMColA"_snd, .vol = 0.3, .channel = Channel::music});
    });
    content.rooms.replace("colAHallE"_room, [](RoomSetup&) {});
    content.rooms.replace("cutAIaccess1"_room,
                          [](RoomSetup& room) { scr_colAstopBGM(room.add<objSoundStop>()); });
    // Out of the first room, which would go on to the logo.
    game().goTo("colAHallE"_room);
    state().endScene();
    state().pauseReady = true;
    listen(1_frames);
  }

  Heard listen(Frames time) {
    constexpr int samplesPerFrame = platform::Speakers::loopbackRate / rt::framesPerSecond;
    Heard heard;
    for (int frame = 0; frame < time.count; ++frame) {
      run();
      // The commands go in before the samples are drawn, so that each frame's sound is heard in
      // that frame.
      speakers_.play(host.mixer.commands());
      speakers_.keepUp();
      const std::vector<float> both = speakers_.listen(samplesPerFrame);
      // Steps by two, so only the left channel is measured.
      for (std::size_t left = 0; left < both.size(); left += 2) {
        heard.level += both[left] * both[left];
        // With 0.1 and 0.2 before it, a sample of 0.4 makes a corner of 0.1.
        heard.sharpest = std::max(heard.sharpest, std::abs(both[left] - 2 * last_ + beforeLast_));
        beforeLast_ = std::exchange(last_, both[left]);
      }
    }
    heard.level = std::sqrt(heard.level / (time.count * samplesPerFrame));
    return heard;
  }

  void pressPause() {
    hold(pauseKey);
    hold(pauseKey, false);
  }

  Heard walkInto(Room room) {
    game().goTo(room);
    return listen(2_ticks);
  }

 private:
  platform::Speakers speakers_{support::bakedFolder(), platform::Speakers::Output::loopback};
  // The last two samples outlive a call to listen, so that a click on the border between two calls
  // is still measured.
  double last_ = 0;
  double beforeLast_ = 0;
};

/// Cutting the theme off makes a corner several times as sharp as this.
constexpr double clickSharpness = 0.008;

TEST_F(Walk, MusicAndAmbienceFollowThePlayerWithoutAClick) {
  EXPECT_LT(walkInto("aiRoom"_room).sharpest, clickSharpness);
  const double withTheme = listen(120_ticks).level;
  EXPECT_GT(withTheme, 0.02);
  // The hall has no sound objects of its own, so a level there shows that the sound carries on
  // from the room before.
  for (const Room room :
       {"colAShip"_room, "colAHallE"_room, "aiRoom"_room, "colAShip"_room, "cutAIaccess1"_room}) {
    const Heard change = walkInto(room);
    EXPECT_LT(change.sharpest, clickSharpness) << nameOf(room);
    EXPECT_GT(change.level, 0.005) << nameOf(room);
    // 140 frames, over two seconds, for the change to settle before the next.
    listen(70_ticks);
  }
  // The last room stopped the music, so what remains must be audible yet clearly quieter than with
  // the theme.
  const double ambienceAlone = listen(60_ticks).level;
  EXPECT_GT(ambienceAlone, 0.005);
  EXPECT_LT(ambienceAlone, withTheme * 0.7);
}

TEST_F(Walk, APauseFallsSilentAndComesBackWithoutAClick) {
  walkInto("aiRoom"_room);
  for (int pause = 0; pause < 4; ++pause) {
    EXPECT_GT(listen(50_ticks).level, 0.01);
    pressPause();
    // The first ten frames may still fade and are checked only for clicks; silence is asked of the
    // twenty after them.
    EXPECT_LT(listen(5_ticks).sharpest, clickSharpness);
    EXPECT_LT(listen(10_ticks).level, 0.0001);
    pressPause();
    EXPECT_LT(listen(5_ticks).sharpest, clickSharpness);
  }
}

}  // namespace
}  // namespace vq::test
