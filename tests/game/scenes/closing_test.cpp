/*
 * Times the end of the game, from an ending's last shot through the credits to the goodbye and the
 * way out. One course serves both endings, with the fade's colour and the order of the log's words
 * swapped. Its checks depend on their order, as each picks up at the tick where the one before
 * left off.
 */
#include "game/scenes/closing.h"

#include "cinema.h"

namespace vq::test {
namespace {

class Closing : public Cinema {
 protected:
  /// The frame on which the log first says this, or -1.
  int firstSaid(std::string_view words) const {
    for (const auto& [frame, line] : log_)
      if (line.find(words) != line.npos) return frame;
    return -1;
  }

  // Each line is copied, as the view need not outlive the call, and stamped with frames_. That
  // count moves in tick() alone, so lines logged during run() or runUntilIn() carry a stale frame.
  void listen() {
    host.log.sink = [this](std::string_view line) { log_.emplace_back(frames_, std::string(line)); };
  }

  void tick(Frames frames = 1_frames) {
    for (int i = 0; i < frames.count; ++i, ++frames_) run();
  }

  /// From the ending's last shot to the way out of the goodbye: its words in turn, ten cards, goodbye.
  void close(Ending ending) {
    const bool dark = ending == Ending::vornal;
    state().whichEnd = ending;
    state().playerName = "Jo";
    // The ending's last shot.
    enter([](RoomSetup& room) { room.add<objTitleEndLogo>(); });
    tick(Frames(61_ticks));
    EXPECT_TRUE(findFade(game(), dark ? FadeColour::black : FadeColour::white));
    ASSERT_GT(runUntilIn("titleEndCredits"_room, Frames(60_ticks)), 0);

    listen();
    frames_ = 0;
    const auto* shown = game().world.find<objTitleEndCredits>();
    ASSERT_TRUE(shown);
    const auto& credits = *shown;
    // The first card comes at about 120 ticks: none at 119, card 0 at 121.
    tick(Frames(119_ticks));
    EXPECT_EQ(credits.card(), -1);
    tick(Frames(2_ticks));
    EXPECT_EQ(credits.card(), 0);
    // The word of the other ending goes half a second after the room starts, its own a second later.
    const int otherGoes = firstSaid(dark ? "fadeQuibri 1" : "fadeVornal 1");
    const int ownGoes = firstSaid(dark ? "fadeVornal 1" : "fadeQuibri 1");
    EXPECT_NEAR(otherGoes, Frames(30_ticks).count, 2);
    EXPECT_NEAR(ownGoes - otherGoes, Frames(60_ticks).count, 2);
    tick(Frames(100_ticks));
    EXPECT_FALSE(game().world.exists<objTitleEndLogo>()) << "gone 210 ticks after the room starts";

    // Starts from tick 221, which is 119 + 2 + 100. Nine steps of 210 end at 2111, which leaves
    // 124 of the 2235 ticks until the room changes.
    for (int card = 1; card < 10; ++card) {
      tick(Frames(210_ticks));
      EXPECT_EQ(credits.card(), card);
    }
    // The room changes 2235 ticks after the credits begin.
    EXPECT_NEAR(runUntilIn("titleTheEnd"_room, Frames(300_ticks)), Frames(124_ticks).count, 4);

    const auto* card = game().world.find<objTitleTheEnd>();
    ASSERT_TRUE(card);
    const auto& goodbye = *card;
    // This press comes before the prompt, which opens between 20 and 30 ticks later, and must not
    // be kept for then.
    press(rt::Key::space);
    run(Frames(20_ticks));
    EXPECT_TRUE(shows("Goodbye, Jo."));
    EXPECT_FALSE(goodbye.offering());
    run(Frames(10_ticks));
    ASSERT_TRUE(goodbye.offering());
    EXPECT_EQ(game().room(), "titleTheEnd"_room) << "the early press was not taken";
    press(rt::Key::enter);  // the key whose glyph the prompt shows
    EXPECT_GT(runUntilIn("endDump"_room, Frames(60_ticks)), 0);
  }

  std::vector<std::pair<int, std::string>> log_;
  int frames_ = 0;
};

TEST_F(Closing, TheChairsThreeTalksEndInWhiteAndTheLogo) {
  setClock(lastDay, DayTime::evening);
  state().whichEnd = Ending::quibri;
  enter("cutEndQuibri01"_room);
  bool heardTheEngines = false;
  std::vector<Room> seen;
  // The loop of watchUntil written out, because the sound has to be looked for on each frame while
  // the room is still cutEndQuibri03.
  for (int turns = 0; turns < 200 * rt::framesPerSecond && game().room() != "titleEndCredits"_room; ++turns) {
    if (seen.empty() || seen.back() != game().room()) seen.push_back(game().room());
    if (state().textBox == TextBox::open) readOn(*this, std::vector(4, Choice::triangle));
    heardTheEngines |= playing("sndSeismicRumble2"_snd) && game().room() == "cutEndQuibri03"_room;
    run();
  }
  EXPECT_THAT(seen, testing::ElementsAre("cutEndQuibri01"_room, "cutEndQuibri02"_room, "cutEndQuibri03"_room,
                                         "cutEndQuibri04"_room));
  EXPECT_TRUE(heardTheEngines) << "the launch begins with the white, before the room changes";
  for (const Key talk : {"cut_endQuibri01"_key, "cut_endQuibri02"_key, "cut_endQuibri03"_key})
    EXPECT_TRUE(progress().done(talk)) << talk.name();
  // The logo outlives the room it came up in and is still there in the credits.
  EXPECT_TRUE(game().world.exists<objTitleEndLogo>());
}

TEST_F(Closing, AfterTheShipWhiteOnBlack) { close(Ending::vornal); }
TEST_F(Closing, AfterTheChairBlackOnWhite) { close(Ending::quibri); }

}  // namespace
}  // namespace vq::test
