/*
 * Plays the ending in which the player leaves by ship, from the hangar to the credits, and checks
 * the order and timing of its shots. ByShip prepares the last evening; board() walks to the steps
 * and starts the first shot, and sitThrough() then runs the game while noting rooms, picture
 * frames, text and a door's sound. Tests of a single shot enter its room directly and set up by
 * hand what the earlier shots would have left.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <vector>

#include "game/dialogue/text_box.h"
#include "game/player/interactable.h"
#include "game/player/player.h"
#include "game/scenes/closing.h"
#include "game/story/reel.h"
#include "game/text/language.h"
#include "support/walker.h"

namespace vq::test {
namespace {

using testing::ElementsAre;

/// Sits in the Wren from the lift to the logo, and notes what each shot did.
class ByShip : public testing::Test, protected Stage {
 protected:
  ByShip() {
    run(8_frames);
    // board() recognises the steps by their wording, so the texts must be built before it looks.
    buildTexts(game());
    game().ensure<objPlayer>();
    state().whichDay = lastDay;
    state().dayTime = DayTime::evening;
    state().whichAct = 4;
    state().whichEnd = Ending::vornal;
  }

  /// The frame of the shot's picture, as its room ends.
  int lastFrameIn(Room room) const { return lastFrames_.at(room); }

  /// Walks up the boarding steps in the hangar, and into the ship.
  void board() {
    game().player->position = {440, 230};
    enter("colAShip_act4"_room);
    run(20_ticks);
    const Interactable* steps = nullptr;
    // The steps have no type of their own to search for, so they are found by the name shown to
    // the player; the last match counts.
    for (const Interactable* thing : game().world.all<Interactable>())
      if (thing->name() == game().texts.at("txt_clb_dr_shipEnd"_txt, {0, 0})) steps = thing;
    ASSERT_TRUE(steps);
    ASSERT_TRUE(walkTo(*this, *steps));
    run(4_frames);
    press(xKey);
    ASSERT_GT(runUntilIn("cutEndVornal01"_room, 600_frames), 0);
  }

  /// Plays on until the credits, answering the one question with `answer`.
  void sitThrough(Choice answer) {
    // Two minutes of game time are the limit, so a shot that gets stuck fails the checks
    // afterwards instead of hanging the run.
    for (int turns = 0; turns < 120 * rt::framesPerSecond && game().room() != "titleEndCredits"_room;
         ++turns) {
      const Room here = game().room();
      // A room is added when it differs from the one before, so a long stay is one entry and a
      // return would be another.
      if (seen.empty() || seen.back() != here) seen.push_back(here);
      // Overwritten on each turn before the game runs on, so what remains is the frame seen just
      // before the room changed.
      if (const Reel* reel = game().world.find<Reel>()) lastFrames_[here] = static_cast<int>(reel->frame);
      if (state().textBox == TextBox::open) pages = readOn(*this, {answer});
      // Gathered with |= because the sound plays for a moment and a later turn must not erase it.
      heardTheHatch |= here == "cutEndVornal02"_room && playing("sndDoorHatch1"_snd);
      run();
    }
  }

  std::vector<Room> seen;
  Pages pages;
  bool heardTheHatch = false;

 private:
  std::map<Room, int> lastFrames_;
};

TEST_F(ByShip, TenShotsFromTheHangarToTheLogo) {
  board();
  sitThrough(Choice::square);
  EXPECT_THAT(seen, ElementsAre("cutEndVornal01"_room, "cutEndVornal02"_room, "cutEndVornal03"_room,
                                "cutEndVornal04"_room, "cutEndVornal05"_room, "cutEndVornal06"_room,
                                "cutEndVornal07"_room, "cutEndVornal08"_room, "cutEndVornal09"_room,
                                "cutEndVornal10"_room));
  EXPECT_EQ(game().room(), "titleEndCredits"_room);
  // The doors both stop on their last frame; the lift's skips the one before it.
  EXPECT_EQ(lastFrameIn("cutEndVornal01"_room), 13);
  EXPECT_EQ(lastFrameIn("cutEndVornal02"_room), 13);
  EXPECT_EQ(lastFrameIn("cutEndVornal08"_room), 8);
  EXPECT_TRUE(heardTheHatch);
  EXPECT_TRUE(progress().done("cut_endVornal04"_key));
  EXPECT_THAT(pages.back(), testing::HasSubstr("I heard you the first time."));
  EXPECT_TRUE(game().world.exists<objTitleEndLogo>());
  EXPECT_FALSE(state().rumble);
  // The credits follow, and the goodbye.
  EXPECT_GT(runUntilIn("titleTheEnd"_room, Frames(2500_ticks)), 0);
}

TEST_F(ByShip, TheLiftsCutComesTwoTicksAfterItsDoorStops) {
  enter("cutEndVornal01"_room);
  const Reel* door = game().world.find<Reel>();
  ASSERT_TRUE(door);
  // 11 / 0.3 is about 36.7, so the door stops in the 37th tick, near frame 74.
  const int stops = runUntil([door] { return door->held(); });
  // Eleven frames at 0.3 a tick; the skip to the last frame takes no time of its own.
  EXPECT_NEAR(stops, Frames(37_ticks).count, 2);
  // Read while the first room still stands, since the next check leaves it and the door with it.
  EXPECT_EQ(door->frame, 13);
  EXPECT_EQ(runUntilIn("cutEndVornal02"_room, Frames(10_ticks)), Frames(2_ticks).count);
}

TEST_F(ByShip, TheSeatSaysOnePageToSomeoneWhoHasHeardIt) {
  progress().set("cut_endVornal04"_key);
  enter("cutEndVornal04"_room);
  EXPECT_EQ(readOn(*this).size(), 1U);
  EXPECT_GT(runUntilIn("cutEndVornal05"_room, Frames(60_ticks)), 0);
}

TEST_F(ByShip, TheLastShotRisesToTheSkyAndTheLogoComesSixSecondsLater) {
  // Started by hand, so that there is a rumble for this shot to stop.
  for (const Sound rumble : {"sndSeismicRumble2"_snd, "sndSeismicRumble5"_snd}) game().loopEffect(rumble);
  enter("cutEndVornal10"_room);
  const rt::Camera& camera = game().world.camera;
  EXPECT_NEAR(camera.position.y, 220, 0.5) << "the view begins at the foot of the room";
  std::vector<double> wrenInView;
  // The condition doubles as a probe: on each check it notes how high the ship stands in the view,
  // until the camera has risen from 220 to 100.
  const int risen = runUntil([&] {
    for (const rt::Instance* thing : game().world.all<rt::Instance>())
      if (thing->sprite == "sprCutEndVornal10"_spr)
        wrenInView.push_back(thing->position.y - camera.position.y);
    return camera.position.y <= 100;
  });
  EXPECT_NEAR(risen, Frames(120_ticks).count, 2) << "a pixel a tick";
  // Taking the least and greatest of an empty list is undefined, so this must stop the test.
  ASSERT_FALSE(wrenInView.empty());
  const auto [high, low] = std::ranges::minmax(wrenInView);
  EXPECT_EQ(low - high, 3) << "she bobs by three pixels, and keeps her place in the view";
  EXPECT_FALSE(game().world.exists<objTitleEndLogo>());
  // 120 ticks of rising and these 42 make 162, just past the moment at which the rumbles stop.
  run(Frames(42_ticks));
  for (const Sound rumble : {"sndSeismicRumble2"_snd, "sndSeismicRumble5"_snd})
    EXPECT_FALSE(playing(rumble)) << "stopped 160 ticks in";
  // The logo is due 180 ticks after the rise, at tick 300. From tick 162 that is 138 away, between
  // the two bounds.
  EXPECT_GT(runUntil([this] { return game().world.exists<objTitleEndLogo>(); }, Frames(150_ticks)),
            Frames(130_ticks).count);
}

}  // namespace
}  // namespace vq::test
