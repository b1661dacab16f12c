/*
 * Works switches and a hazard by the steps a player takes: confirm in the zone, page on to the
 * question, answer with a digit, wait. The outcome is read from one progress flag, the switch's
 * sprite and the sounds. Digit 1 says yes and digit 2 says no.
 */
#include "game/player/hazard.h"
#include "game/player/switch.h"
#include "play.h"

namespace vq::test {
namespace {

constexpr Sprite off = "sprPointerInt"_spr, on = "sprHotspotGlow"_spr;

class Switches : public Play {
 protected:
  void install(Switch settings) {
    settings.globSet = "com_secPanel1"_key;
    begin([settings](RoomSetup& room) { switchAt(room, zone, settings); });
  }

  void operate(char digit) {
    confirm();
    answer(digit);
    run(45_ticks);
    EXPECT_FALSE(state().cc_control());
  }

  int key() { return progress()["com_secPanel1"_key]; }
  Sprite look() { return game().world.find<objParSwitch>()->sprite; }
};

TEST_F(Switches, AOneShotHoldsThePlayerUntilItActsAndThenOnlyReminds) {
  install({.sprOrig = off, .sprOK = on, .useSound = "sndDoorLock_open"_snd});
  operate('2');
  EXPECT_EQ(key(), 0);

  // Done step by step and not through operate(), whose 45 ticks would outlast the 30 frames of
  // held control that are measured here.
  confirm();
  answer('1');
  EXPECT_EQ(key(), 1);
  EXPECT_EQ(runUntil([&] { return !state().cc_control(); }), 30);
  EXPECT_EQ(look(), on);
  EXPECT_TRUE(playing("sndDoorLock_open"_snd));

  run(45_ticks);
  confirm();
  ASSERT_EQ(state().textBox, TextBox::open);
  read();
  EXPECT_EQ(state().textBox, TextBox::none);
}

TEST_F(Switches, AnOnOffSwitchStartsAsItWasLeftAndFlipsAtYes) {
  progress().set("com_secPanel1"_key);
  install({.toggle = Switch::onOff, .sprOrig = off, .sprOK = on});
  EXPECT_EQ(look(), on);
  operate('2');
  EXPECT_EQ(key(), 1);
  operate('1');
  EXPECT_EQ(key(), 0);
  EXPECT_EQ(look(), off);
}

TEST_F(Switches, ACycledSwitchWrapsRound) {
  // 3 lies past the last of the states 0 to 2. The next step gives 0, not the 1 that (3 + 1) % 3
  // would.
  progress().set("com_secPanel1"_key, 3);
  install({.toggle = 3, .sprStates = {off, on, on}, .first = [](Talk& talk) { talk.block(1); }});
  for (const int expected : {0, 1, 2, 0}) {
    operate('1');
    EXPECT_EQ(key(), expected);
    EXPECT_EQ(look(), expected == 0 ? off : on);
  }
}

TEST_F(Switches, AHazardWarnsOnceForEachEntryWhileItIsLive) {
  const auto warnsOnEntry = [&] {
    player().placeAt({200, 100});
    run();
    player().placeAt(start);
    run(3_ticks);
    // Noted before read(), which closes the text.
    const bool warned = state().textBox == TextBox::open;
    read();
    run(10_ticks);
    EXPECT_FALSE(state().cc_control());
    return warned;
  };
  begin([](RoomSetup& room) {
    hazard(room, zone,
           {.whichSwitch = "com_secPanel1"_key, .pg1 = "txt_wts_lck1"_txt, .soundOn = "sndShipHum"_snd});
  });
  // begin() stands the player in the zone, so a warning has already been given and must be closed
  // before entries are counted.
  read();
  EXPECT_TRUE(warnsOnEntry());
  EXPECT_TRUE(playing("sndShipHum"_snd));
  progress().set("com_secPanel1"_key);
  EXPECT_FALSE(warnsOnEntry());
  EXPECT_FALSE(playing("sndShipHum"_snd));
}

}  // namespace
}  // namespace vq::test
