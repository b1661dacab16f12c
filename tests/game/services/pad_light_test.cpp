/*
 * Checks the colour of the pad's light bar and the sounds sent to the pads' speakers. The fixture
 * connects three pads and two pad speakers, and creates the controller with the argument that
 * keeps it in the world. Tests then change the mission, the talk or the scan, run some ticks, and
 * read the colour or the gains of the sounds that started.
 */
#include "game/services/pad_light.h"

#include "game/core/markers.h"
#include "game/dialogue/talker.h"
#include "game/services/scripted.h"

namespace vq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PadLight : public testing::Test {
 protected:
  // The pads must be connected and the listeners present before the controller is created. In the
  // expectations below, gain 0 stands for the first pad and 0.5, the value of DS4sound, for the
  // second.
  PadLight() {
    // Only the second pad's speaker shares the main speakers' bit, so a gain tells the pads apart.
    stage.host.mixer.listeners.push_back({"controller1 speaker", 2});
    stage.host.mixer.listeners.push_back({"controller2 speaker", 5});
    for (const int slot : {0, 1, 5}) stage.host.input.feed(rt::PadNotice{slot, true});
    stage.state().DS4sound = 0.5;
    stage.game().spawn<objCTRLPS4>(true);
    stage.run(4_ticks);
  }

  Colour colourAfter(Frames frames) {
    stage.run(frames);
    // Reads the last of the three pads, in slot 5, so the colour has to reach a pad beyond the
    // first ones.
    return stage.host.input.pad(5).lightBar;
  }

  /// The gain of each start of a sound.
  std::vector<double> heard(Sound sound, Frames frames) {
    std::vector<double> gains;
    // Commands are gathered after every frame, so the gains come in the order of the starts, and
    // an empty result means that the sound never started in that span.
    for (int frame = 0; frame < frames.count; ++frame) {
      stage.run();
      for (const rt::MixerCommand& command : stage.host.mixer.commands())
        if (command.sound == stage.host.catalog.findSound(nameOf(sound))) gains.push_back(command.gain);
    }
    return gains;
  }

  objCTRLPS4& pads() { return *stage.game().world.find<objCTRLPS4>(); }

  Linked stage{{}, {}};
};

TEST(PadLightByDefault, RemovesItselfAndLightsNothing) {
  Linked stage({}, {});
  stage.host.input.feed(rt::PadNotice{0, true});
  // Created without the argument, unlike in the fixture, the controller doesn't stay.
  stage.game().spawn<objCTRLPS4>();
  stage.run(4_ticks);
  EXPECT_FALSE(stage.game().world.exists<PadFeedback>());
  EXPECT_FALSE(stage.host.input.pad(0).lit);
}

TEST_F(PadLight, TheBarReturnsToTheColourOfTheMissionOrThePartner) {
  constexpr Colour mines{96, 64, 32};
  stage.state().missions[{Site::mines, 1}] = MissionState::underWay;
  stage.visit("loadMission"_room);
  EXPECT_EQ(colourAfter(4_ticks), mines);

  auto& talker = stage.game().spawn<Talker>();
  talker.first = [](Talk& talk) { talk.say("Hello there."); };
  talker.diag_textbox();
  // The new text box darkens the bar briefly. After six more ticks the resting colour is back,
  // without any further event.
  EXPECT_EQ(colourAfter(2_ticks), rt::black);
  EXPECT_EQ(colourAfter(6_ticks), mines);
  pads().answerTaken(Choice::triangle, {});
  EXPECT_EQ(colourAfter(1_ticks), (Colour{255, 175, 0}));
  pads().answersGone();
  EXPECT_EQ(colourAfter(1_ticks), mines);

  // The mines mission is left under way, so the different colour at the end comes from the date
  // and not from a finished mission.
  stage.state().missions[{Site::domes}] = MissionState::synced;
  stage.enter("cutDateStart"_room);  // The way into a date, with its loader.
  stage.visit(Stage::testRoom);
  EXPECT_EQ(colourAfter(4_ticks), (Colour{128, 160, 96}));
}

TEST_F(PadLight, ReactionsPlayOnEverySpeakerExceptOnADate) {
  stage.state().textBox = TextBox::open;
  pads().answerTaken(Choice::square, AiEmote::happy);
  // One start for each pad speaker: gain 0 on the first and 0.5 on the second.
  EXPECT_THAT(heard("sndAIemote_happy"_snd, 10_ticks), ElementsAre(0, 0.5));
  stage.game().spawn<DateMarker>();
  pads().answerTaken(Choice::square, AiEmote::happy);
  EXPECT_THAT(heard("sndAIemote_happy"_snd, 10_ticks), IsEmpty());
}

TEST_F(PadLight, AScanSoundsOnTheFirstPadAndFailsOnTheOneThatLetGo) {
  stage.state().scanning = Scan::running;
  EXPECT_THAT(heard("sndScan"_snd, 10_ticks), ElementsAre(0));
  // Press and release are both fed before the next frame, from the pad in slot 1, which is why the
  // failure sounds with the second pad's gain.
  for (const bool down : {true, false}) stage.host.input.feed(rt::PadEvent{1, scanButton, down});
  EXPECT_THAT(heard("sndScanNo"_snd, 2_ticks), ElementsAre(0.5));
}

}  // namespace
}  // namespace vq::test
