/*
 * Sends the player through rooms with sound controllers and checks in the mixer what is heard:
 * fades, levels, gates, the voice limit, and what a change of room keeps or ends. The fixture's
 * helpers enter a room that plays a theme and rain, then a second room that holds both down. The
 * game lives on between the visits of one test, so a visit starts from the sounds and the recorded
 * slots left by the one before. The music option stands at 0.75 until a test changes it, which is
 * why a theme at full volume has a gain of 0.75.
 */
#include <algorithm>

#include "game/presentation/sound/helpers.h"
#include "scene.h"

namespace vq::test {
namespace {

constexpr Sound theme = "sndBGMcomms1"_snd;
constexpr Sound rain = "sndAmbRain1"_snd;

class RoomSound : public Scene {
 protected:
  // Summed over the entries of a test, so a second entry that lets both sounds play on leaves it
  // at 2.
  int starts = 0;

  void enterWithTheme(double vol = 1) {
    visit("commsA1F"_room,
          [=](RoomSetup& room) { room.add<objSoundBGM>().theme(theme, vol).ambience(rain); });
    starts += static_cast<int>(
        std::ranges::count(mixer.commands(), rt::MixerCommand::Kind::start, &rt::MixerCommand::kind));
  }

  // Refers to an object of the second room, so it must be used before the next visit. The 45 ticks
  // in each room let the fade end before the caller measures.
  objSoundVol& enterTurnedDown(bool keep = false) {
    enterWithTheme();
    run(45_ticks);
    visit("commsA2F"_room, [=](RoomSetup& room) {
      room.add<objSoundVol>()
          .hold({.useSound = theme, .vol = 0.2, .channel = Channel::music, .keep = keep})
          .hold({.useSound = rain, .vol = 0.5});
    });
    run(45_ticks);
    return *game().world.find<objSoundVol>();
  }
};

TEST_F(RoomSound, FadesInOnceAndPlaysOnAtTheNextRoomsLevel) {
  enterWithTheme();
  EXPECT_EQ(state().currentMusic[0], theme);
  EXPECT_EQ(state().currentAmb[0], rain);
  // The fade takes about 60 frames: 29 of them reach half of 0.75, and 30 more the whole.
  run(29_frames);
  EXPECT_NEAR(mixer.gain(theme), 0.375, 0.01);
  run(30_frames);
  EXPECT_DOUBLE_EQ(mixer.gain(theme), 0.75);
  EXPECT_DOUBLE_EQ(mixer.gain(rain), 1);

  // The same theme is not started again but glides down to 0.4 * 0.75 = 0.3.
  enterWithTheme(0.4);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(runUntil([&] { return rt::equal(mixer.gain(theme), 0.3); }), 90);

  game().options.musicVol = 0.5;
  run(8_ticks);
  EXPECT_DOUBLE_EQ(mixer.gain(theme), 0.2);
}

TEST_F(RoomSound, AGateOpensAtTheNextPollAndARoomsOwnSoundEndsWithIt) {
  visit("colB1WP1"_room, [](RoomSetup& room) {
    room.add<objSoundBGM>().loop(
        {.useSound = "sndShipHum"_snd, .thisRoomSFX = true, .checkIf = "clb_looseCon01"_key});
  });
  run(40_ticks);
  EXPECT_FALSE(mixer.playing("sndShipHum"_snd));
  // The gate is polled, so the loop starts 10 frames after the key is set. It decides only the
  // start: clearing the key later does not end the loop.
  progress().set("clb_looseCon01"_key);
  EXPECT_EQ(runUntil([&] { return mixer.playing("sndShipHum"_snd); }), 10);
  progress().set("clb_looseCon01"_key, 0);
  run(30_ticks);
  EXPECT_TRUE(mixer.playing("sndShipHum"_snd));
  visit("colB1WP2"_room);
  EXPECT_FALSE(mixer.playing("sndShipHum"_snd));
}

TEST_F(RoomSound, AFadeRequestStopsOnlyTheFirstSlot) {
  enterWithTheme(0.75);
  objSoundBGM& controller = *game().world.find<objSoundBGM>();
  controller.fadeMe = SoundFade::fading;
  EXPECT_EQ(runUntil([&] { return !mixer.playing(theme); }), 12);
  EXPECT_EQ(controller.fadeMe, SoundFade::done);
  EXPECT_TRUE(mixer.playing(rain));
}

TEST_F(RoomSound, OutranksLesserSoundsWhenTheVoicesRunOut) {
  visit("commsA1F"_room, [](RoomSetup& room) {
    room.add<objSoundBGM>().theme(theme).loop({.useSound = rain, .priority = 0});
  });
  // Theme and rain hold two voices already, so voiceLimit - 1 key sounds ask for one voice too
  // many, and the loop of priority 0 has to give way.
  for (std::size_t i = 1; i < rt::Mixer::voiceLimit; ++i) scr_keySound(game());
  EXPECT_TRUE(mixer.playing(theme));
  EXPECT_FALSE(mixer.playing(rain));
}

TEST_F(RoomSound, TheStopperFadesEachSlotInItsOwnWay) {
  enterWithTheme();
  mixer.loop("sndShipHum"_snd);
  run(45_ticks);
  visit("commsStart"_room, [](RoomSetup& room) {
    room.add<objSoundStop>()
        .stop(theme, StopFade::twoSeconds)
        .stop(rain, StopFade::fourSeconds)
        .stop("sndShipHum"_snd);
  });
  EXPECT_FALSE(mixer.playing("sndShipHum"_snd));
  // Two seconds are 120 frames, at which point the four-second fade of the rain is halfway down,
  // at 0.5.
  EXPECT_NEAR(runUntil([&] { return !mixer.playing(theme); }), 120, 1);
  EXPECT_NEAR(mixer.gain(rain), 0.5, 0.02);
  run(90_ticks);
  EXPECT_TRUE(mixer.playing(rain));
  visit("commsA2F"_room);
  EXPECT_FALSE(mixer.playing(rain));
}

TEST_F(RoomSound, AnOverrideRecordsWhatItHoldsAndFollowsTheOptionsInItsFirstSlot) {
  enterTurnedDown();
  EXPECT_EQ(state().currentFaded[0], theme);
  EXPECT_EQ(state().currentFaded[1], rain);
  game().options.musicVol = game().options.SFXvol = 0.5;
  run(8_ticks);
  // The first slot follows the music option, 0.2 * 0.5 = 0.1. The rain is in the second slot and
  // keeps its 0.5 although the effects option was halved too.
  EXPECT_DOUBLE_EQ(mixer.gain(theme), 0.1);
  EXPECT_DOUBLE_EQ(mixer.gain(rain), 0.5);
}

TEST_F(RoomSound, AnOverrideGivesTheVolumeBackUnlessKeptOrAnItemIsTaken) {
  struct Case {
    bool keep;
    bool taking;
    double gain;
  };
  for (const auto [keep, taking, gain] :
       {Case{false, false, 0.75}, {true, false, 0.15}, {false, true, 0.15}}) {
    // The flag has to be set before the next visit, because the override decides on leaving its
    // room. A volume that is not given back stays at 0.2 * 0.75 = 0.15.
    enterTurnedDown(keep).taking = taking;
    visit("commsA3F"_room);
    run(30_ticks);
    EXPECT_NEAR(mixer.gain(theme), gain, 0.001) << keep << taking;
    EXPECT_EQ(state().currentFaded[0], "sndNothing"_snd);
  }
}

TEST_F(RoomSound, HomeHasItsThemeOnlyUntilNight) {
  // With night first, no theme from the evening can still be playing when its silence is checked.
  for (const DayTime time : {DayTime::night, DayTime::evening}) {
    state().dayTime = time;
    visit("aiRoom"_room, [](RoomSetup& room) { scr_colABGM(room.add<objSoundBGM>()); });
    EXPECT_TRUE(mixer.playing("sndAmbColA1"_snd));
    EXPECT_EQ(mixer.playing("sndBGMColA"_snd), time == DayTime::evening);
  }
}

}  // namespace
}  // namespace vq::test
