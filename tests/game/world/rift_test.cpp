/*
 * Plays the last act at the rift through simulated input and checks the order of its story: the
 * lookout, the call, the blast that a trigger sets off, and the way out to the shuttle. The Rift
 * fixture stands the player on the lip, and its derived fixtures vary the starting point. Two
 * progress keys, one for the call and one for the blast, decide what the lip holds; tests that
 * begin midway set them before entering the room. Time is counted in ticks of two frames, thirty
 * ticks to the second.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game/dialogue/hotspot.h"
#include "game/dialogue/text_box.h"
#include "game/player/player.h"
#include "game/scenes/camera_target.h"
#include "game/scenes/flight.h"
#include "game/world/rift/rift_rooms.h"
#include "support/explorer.h"

namespace vq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Mission rift{Site::rift};
constexpr Vec landing{76, 378};
constexpr Vec atTheRail{830, 400};
constexpr Vec afterTheBlast{670, 415};

class Rift : public testing::Test, protected Explorer {
 protected:
  Rift() : Explorer(rift, Area::rift, lastDay) { state().whichAct = lastAct; }

  /// The hotspot that leads to this room, if the lip has one.
  const objItemHotspot* hotspotTo(Room room) {
    // Null is an expected answer where a test asks whether the hotspot is there. Tests that need
    // the hotspot dereference the result at once, so they must have reached the matching point in
    // the story.
    for (const objItemHotspot* hotspot : game().world.all<objItemHotspot>())
      if (hotspot->whichRoom() == room) return hotspot;
    return nullptr;
  }

  void standOnTheLip(Vec at) { standIn({"riftMain"_room, at}); }

  // A sound can be playing at no volume, so the gain is asked too; this is what tells the waiting
  // drums from the audible ones.
  bool heard(Sound sound) { return playing(sound) && host.mixer.gain(sound) > 0; }

  // Sets the player down in the middle of the trigger instead of walking there, then runs one tick
  // so that the trigger can notice. The trigger must exist, so the call has to be done and the
  // blast not.
  void walkIntoTheTrigger() {
    game().player->position = game().world.find<objTrigRift>()->bounds().centre();
    run(2_frames);
  }

  /// The ticks, counted from the frame just run, at which a sound starts within `span`.
  std::vector<int> startsOf(Sound sound, Ticks span, const std::function<void(int)>& eachFrame = {}) {
    std::vector<int> ticks;
    const rt::SoundInfo* wanted = host.catalog.findSound(nameOf(sound));
    for (int frame = 0; frame < Frames(span).count; ++frame) {
      // The commands are read before the next frame runs, so a sound started by the frame before
      // this call counts as tick 0. Halving the frame number gives the tick: frames 40 and 41 are
      // both tick 20.
      for (const rt::MixerCommand& command : host.mixer.commands())
        if (command.kind == rt::MixerCommand::Kind::start && command.sound == wanted)
          ticks.push_back(frame / 2);
      run();
      if (eachFrame) eachFrame(frame);
    }
    return ticks;
  }
};

TEST_F(Rift, IsPlayedFromTheLandingThroughTheCallAndTheBlastToTheShuttle) {
  standOnTheLip(landing);
  EXPECT_EQ(state().currentArea, Area::rift);
  ASSERT_TRUE(walkTo(*this, *hotspotTo("cutRiftLookout01"_room)));
  const Vec lookedFrom = game().player->position;
  press(xKey);
  arriveIn("cutRiftLookout01"_room);
  arriveIn("cutRiftLookout02"_room);
  // A press on arrival does not answer the call, as the Lookout tests show, so the scene is given
  // its three seconds first.
  run(90_ticks);
  press(xKey);
  EXPECT_THAT(readOn(*this, {Choice::triangle, Choice::circle}), SizeIs(6));
  arriveIn("cutRiftLookout03"_room);
  run(90_ticks);
  press(xKey);
  arriveIn("riftMain"_room);

  EXPECT_EQ(game().player->position, lookedFrom);
  EXPECT_TRUE(progress().done("cutRiftLookout02"_key));
  EXPECT_FALSE(state().cc_control());
  ASSERT_NE(hotspotTo("cutShuttle1"_room), nullptr);
  // Every way back to the shuttle crosses the trigger, so the walk is cut short by the blast.
  EXPECT_FALSE(walkTo(*this, *hotspotTo("cutShuttle1"_room)));
  ASSERT_GE(runUntil([&] { return !state().cc_control(); }, 200_ticks), 0);
  EXPECT_TRUE(progress().done("rft_tr0"_key));
  EXPECT_EQ(game().player->position, afterTheBlast);
  EXPECT_EQ(game().world.camera.target.get(), game().player.get());
  EXPECT_TRUE(heard("sndRiftMusicDrums"_snd));
  EXPECT_FALSE(playing("sndRiftMusic"_snd));

  ASSERT_TRUE(walkTo(*this, *hotspotTo("cutShuttle1"_room)));
  press(xKey);
  EXPECT_GE(runUntilIn("cutShuttle1"_room, 120_frames), 0);
}

// One row of the table: `called` and `blown` are set up as progress, and the fields after them are
// what the lip must then show. `moment` becomes part of the test's name.
struct LipState {
  const char* moment;
  bool called;
  bool blown;
  bool lookout;
  bool shuttle;
  bool trigger;
  Sprite colony;
};

class WhatStandsOnTheLip : public Rift, public testing::WithParamInterface<LipState> {};

TEST_P(WhatStandsOnTheLip, FollowsTheCallAndTheBlast) {
  const LipState& lip = GetParam();
  // Progress comes before the room is entered, so that the lip is built for that moment of the
  // story.
  if (lip.called) progress().set("cutRiftLookout02"_key);
  if (lip.blown) progress().set("rft_tr0"_key);
  standOnTheLip(landing);
  EXPECT_EQ(hotspotTo("cutRiftLookout01"_room) != nullptr, lip.lookout);
  EXPECT_EQ(hotspotTo("cutShuttle1"_room) != nullptr, lip.shuttle);
  EXPECT_EQ(game().world.exists<objTrigRift>(), lip.trigger);
  EXPECT_EQ(game().world.find<objIntroColA>()->sprite, lip.colony);
  // The drums wait, silent, under the theme until the blast.
  EXPECT_EQ(heard("sndRiftMusicDrums"_snd), lip.blown);
  // Exactly one of the two pieces is audible at each of the three moments.
  EXPECT_EQ(heard("sndRiftMusic"_snd), !lip.blown);
}

INSTANTIATE_TEST_SUITE_P(
    Rift, WhatStandsOnTheLip,
    testing::Values(LipState{"BeforeTheCall", false, false, true, false, false, "sprIntroColA"_spr},
                    LipState{"AfterTheCall", true, false, false, true, true, "sprIntroColA"_spr},
                    LipState{"AfterTheBlast", true, true, false, true, false, "sprIntroColA_broken"_spr}),
    [](const testing::TestParamInfo<LipState>& info) { return std::string(info.param.moment); });

TEST_F(Rift, ATapBeyondTheEndOfThePathLeadsToTheLookout) {
  // Past the right end of the floor, from the deck's boards down to the foot of the path.
  for (const double y : {368.0, 380.0, 392.0, 404.0, 420.0, 434.0}) {
    standOnTheLip({600, 410});
    run(10_frames);
    // The point is given in the room and the click in the canvas, hence the conversion. Where the
    // player ends up is checked below, so a walk that does not finish shows there.
    click(game().world.toCanvas({878, y}));
    runUntil([this] { return !game().world.find<objPlayer>()->onPath(); }, 600_frames);
    const Vec at = game().player->position;
    EXPECT_TRUE(hotspotTo("cutRiftLookout01"_room)->bounds().contains(at))
        << "tapped at " << y << ", stands at " << at.x << ", " << at.y;
  }
}

TEST_F(Rift, TheTriggerWaitsForAnOpenTextToClose) {
  progress().set("cutRiftLookout02"_key);
  standOnTheLip(atTheRail);
  state().textBox = TextBox::open;
  walkIntoTheTrigger();
  run(10_ticks);
  EXPECT_FALSE(game().world.find<objTrigRift>()->fired());
  EXPECT_FALSE(progress().done("rft_tr0"_key));
  // The player has not moved since walking in, so closing the text is enough to set the trigger
  // off.
  state().textBox = TextBox::none;
  run(2_frames);
  EXPECT_TRUE(progress().done("rft_tr0"_key));
}

TEST_F(Rift, TheBlastGivesControlBackWithNoColonyToLookAt) {
  progress().set("cutRiftLookout02"_key);
  standOnTheLip(atTheRail);
  // Entering the room puts the colony there, so it can be taken away only afterwards, and before
  // the trigger looks for it.
  game().world.removeAll<objIntroColA>();
  walkIntoTheTrigger();
  run(3_ticks);
  EXPECT_TRUE(state().cc_control());
  EXPECT_FALSE(game().world.exists<objFollowMe>());
  EXPECT_GE(runUntil([&] { return !state().cc_control(); }, 110_ticks), 0);
  EXPECT_THAT(game().world.all<objColAExplode>(), IsEmpty());
}

TEST_F(Rift, TheBlastBurstsAtMostSixFireballsForThreeSecondsAndReportsThrice) {
  // A bare room with just the colony, so that the controller spawned below is the one source of
  // new fireballs.
  enter([](RoomSetup& room) { room.game.spawnAt<objIntroColA>({160, 120}); });
  // Five that burn on, so that the sixth is the last for which there is room.
  for (int held = 0; held < 5; ++held) game().spawnAt<objColAExplode>({160, 100}).frameRate = 0;
  game().spawn<objExplCTRL>();
  std::size_t most = 0;
  std::size_t lateBursts = 0;
  std::size_t before = 0;
  const std::vector<int> reports = startsOf("sndExplosion2"_snd, 130_ticks, [&](int frame) {
    const std::size_t now = game().world.all<objColAExplode>().size();
    most = std::max(most, now);
    // A burst shows as a rise in the count from one frame to the next. After 90 ticks, 180 frames,
    // there must be no more rises.
    if (frame > Frames(90_ticks).count && now > before) ++lateBursts;
    before = now;
  });
  EXPECT_EQ(most, 6u);
  EXPECT_EQ(lateBursts, 0u);
  EXPECT_THAT(game().world.all<objColAExplode>(), SizeIs(5));
  EXPECT_THAT(reports, ElementsAre(0, 20, 65));
}

class Lookout : public Rift {
 protected:
  Lookout() {
    // The scene is entered without coming from the lip, so the place to return to is set by hand
    // first.
    state().returnPoint = {"riftMain"_room, atTheRail};
    enter("cutRiftLookout02"_room);
  }

  const objCutRiftLookout02& figure() { return *game().world.find<objCutRiftLookout02>(); }
  const objCutRiftLookout_eyes& eyes() { return *game().world.find<objCutRiftLookout_eyes>(); }
};

TEST_F(Lookout, RingsEveryTwoSecondsFromTheThirdUntilAnswered) {
  press(xKey);
  const std::vector<int> rings = startsOf("sndColB1termNo"_snd, 220_ticks);
  // The first ring is indexed below, so an empty list must stop the test here. With a first ring
  // near tick 90, the others fall near 150 and 210, and a fourth would come after the 220 ticks.
  ASSERT_THAT(rings, SizeIs(3));
  EXPECT_THAT(rings[0], testing::AllOf(testing::Ge(89), testing::Le(92)));
  EXPECT_THAT(rings, ElementsAre(rings[0], rings[0] + 60, rings[0] + 120));
  EXPECT_EQ(state().textBox, TextBox::none);
  EXPECT_TRUE(state().hideAI);
  press(xKey);
  EXPECT_FALSE(state().hideAI);
  // Two whole ringing periods pass without a ring once the call is answered.
  EXPECT_THAT(startsOf("sndColB1termNo"_snd, 120_ticks), IsEmpty());
  EXPECT_NE(state().textBox, TextBox::none);
}

TEST_F(Lookout, TurnsToTheEarpieceAndHoldsThere) {
  EXPECT_EQ(eyes().position, (figure().position + Vec{59, 33}));
  run(90_ticks);
  press(xKey);
  run(2_frames);
  EXPECT_EQ(figure().sprite, "sprCutRiftLookout02_look"_spr);
  EXPECT_FALSE(eyes().visible);
  run(30_ticks);
  EXPECT_EQ(figure().sprite, "sprCutRiftLookout02_stop"_spr);
  EXPECT_EQ(figure().frame, 5);
  EXPECT_TRUE(eyes().visible);
  EXPECT_EQ(eyes().sprite, "sprCutRiftLookout02_eyes02"_spr);
  // The eyes are an instance of their own, placed relative to the figure. With the head turned
  // they sit 9 pixels further right and 5 further down than at the start.
  EXPECT_EQ(eyes().position, (figure().position + Vec{68, 38}));
}

}  // namespace
}  // namespace vq::test
