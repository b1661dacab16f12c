/*
 * Checks the talk on dates: which pages, answers and replies a room picks from its text table for
 * given progress, what is recorded, and which mood the portrait shows. The first tests set keys,
 * enter a room and look at the talk it has built, while the later ones read through it as a player
 * would, with readOn. The last ones cover Radove's message and the end of a date.
 */
#include <gmock/gmock.h>

#include "game/dates/date_story.h"
#include "game/dialogue/answer_box.h"
#include "support/reader.h"

namespace vq::test {
namespace {

using namespace dates;
using enum Choice;
using enum Partner;

using Keys = std::vector<std::pair<Key, int>>;

class DateSteps : public testing::Test, public Stage {
 protected:
  /// The block of a room's talk that asks first, when only these keys are set.
  Block firstBlock(Room room, const Keys& keys) {
    // Goes back to the start values so that one row's keys do not leak into the next. The keys are
    // set before the room is entered, so its story finds them from the first step.
    progress() = {};
    for (const auto& [key, value] : keys) progress().set(key, value);
    enter(room);
    // Returned as a copy, which outlives the room when the next row enters another.
    return game().world.find<objDateStory>()->talk().blocks.front();
  }

  // Takes the expected words from the game's own table, so the tests check which cell is chosen
  // and not how it is worded. The table is that of the current room's story, so a room with one
  // has to be entered first.
  std::string cell(Cell wanted) { return game().texts.at(game().world.find<objDateStory>()->table, wanted); }
  std::string_view portrait() { return game().world.find<Portrait>()->sprite.name(); }
};

TEST_F(DateSteps, PagesFollowFindsAndEarlierEvenings) {
  struct Case {
    Room room;
    Keys keys;
    // The cells of the first block's page row that should be said, in this order. In dateWin02_04b
    // an earlier answer of 1 gives cells 0 and 2, an answer of 2 gives 1 and 2, and an answer of 3
    // gives cell 2 alone.
    std::vector<int> columns;
  };
  const Case cases[] = {
      {"dateWin02_04b"_room, {{"dat_win01_05a"_key, 1}}, {0, 2}},
      {"dateWin02_04b"_room, {{"dat_win01_05a"_key, 2}}, {1, 2}},
      {"dateWin02_04b"_room, {{"dat_win01_05a"_key, 3}}, {2}},
      {"dateWin02_06"_room, {{"dat_win02_04c"_key, 1}}, {0, 1, 3, 4}},
      {"dateWin03_01"_room, {{"dat_win01_04"_key, 3}}, {0, 1, 2}},
      {"dateVovera01_06"_room, {{"qtySchematics"_key, 1}}, {0, 1, 2}},
      {"dateVovera02_02c"_room, {{"qtySchematics"_key, 3}}, {1, 2, 3, 4}},
      {"dateVovera03_05c"_room, {{"dat_vovera01_05c"_key, 1}}, {0, 1, 2, 3, 4, 5}},
      {"dateRizodu02_05"_room, {{"dat_rizodu02_02c"_key, 1}}, {0, 1, 2, 3, 4, 5}},
      {"dateRizodu03_05c"_room, {{"dat_rizodu02_02c"_key, 1}}, {1, 2, 3, 4}},
      {"megadate02_03"_room, {}, {1, 2}},
      {"megadate03_12"_room, {}, {0}},
      {"megadate03_12"_room, {{"megadate02_05"_key, 3}}, {2}},
  };
  for (const auto& [room, keys, columns] : cases) {
    Pages said, wanted;
    for (const Line& page : firstBlock(room, keys).pages) said.push_back(page.text);
    // Must come after firstBlock, which enters the room whose table cell reads.
    for (const int column : columns) wanted.push_back(cell({pageRow(1), column}));
    EXPECT_EQ(said, wanted) << nameOf(room);
  }
}

TEST_F(DateSteps, RepliesFollowFindsAndEarlierEvenings) {
  struct Case {
    Room room;
    Keys keys;
    Choice answer;
    int column;
    // Compared with the answer's item flag. Rows that leave it out expect false, so a chime too
    // many fails as well.
    bool chimes = false;
  };
  // The rows for dateWin03_03 have the same finds. With the room's own key already at 1, the reply
  // moves from cell 3 to cell 2 and still chimes.
  const Case cases[] = {
      {"dateWin01_02c"_room, {{"com_books1"_key, 1}, {"com_books2"_key, 1}}, square, 1},
      {"dateWin01_02c"_room, {}, circle, 3},
      {"dateWin02_03"_room, {{"com2_pages4"_key, 1}}, circle, 3, true},
      {"dateWin03_03"_room, {{"com3_pages5"_key, 1}, {"com3_pages6"_key, 1}}, circle, 3, true},
      {"dateWin03_03"_room,
       {{"com3_pages5"_key, 1}, {"com3_pages6"_key, 1}, {"dat_win03_03"_key, 1}},
       circle,
       2,
       true},
      {"dateVozi02_05b"_room, {{"clb2_medRec02"_key, 1}}, circle, 2},
      {"dateVovera02_01"_room, {{"clb2_schematics"_key, 1}}, circle, 1, true},
      {"dateVovera02_04"_room, {}, square, 0},
      {"dateVovera02_04"_room, {{"dat_vovera01_03"_key, 3}}, triangle, 5},
      {"megadate01_03d"_room, {}, triangle, 1, true},
  };
  for (const auto& [room, keys, choice, column, chimes] : cases) {
    const Answer answer = firstBlock(room, keys).answers[slotOf(choice)];
    EXPECT_EQ(answer.reply.text, cell({replyRow(1), column})) << nameOf(room);
    EXPECT_EQ(answer.item, chimes) << nameOf(room);
  }
}

TEST_F(DateSteps, RadoveTakesTwoTopicsBetterWhenTheyDoNotComeFirst) {
  const auto mood = [this](Room room, const Keys& keys, Choice topic) {
    // Called to set the keys and enter the room; the block it returns is not needed.
    firstBlock(room, keys);
    return game().world.find<objDateStory>()->talk().answer(topic).reply.emotion;
  };
  EXPECT_EQ(mood("dateWin01_01"_room, {}, triangle), Emotion::embarrassed);
  EXPECT_EQ(mood("dateWin01_01"_room, {{"dat_win01_01"_key, 1}}, triangle), Emotion::normal);
  // The find is there both times, so the change from embarrassed to determined comes from the
  // answer already recorded for this room.
  EXPECT_EQ(mood("dateWin02_03"_room, {{"com2_pages4"_key, 1}}, circle), Emotion::embarrassed);
  EXPECT_EQ(mood("dateWin02_03"_room, {{"com2_pages4"_key, 1}, {"dat_win02_03"_key, 2}}, circle),
            Emotion::determined);
}

TEST_F(DateSteps, AHubAsksAgainAndMovesOnUnseenWhenItsTopicsAreSpent) {
  // The first topic has been heard, the second is open, and the third needs more than the one page
  // found. The hub then asks with cell 1 alone.
  const Block again = firstBlock("dateWin01_04"_room,
                                 {{"dat_win01_04"_key, 1}, {"dat_win01_05a"_key, 3}, {"com_pages1"_key, 1}});
  ASSERT_EQ(again.pages.size(), 1u);
  EXPECT_EQ(again.pages[0].text, cell({pageRow(1), 1}));
  EXPECT_TRUE(again.answers[0].heard);
  EXPECT_TRUE(again.answers[1].offered());
  EXPECT_FALSE(again.answers[2].offered() || again.answers[2].heard) << "one page of three opens no topic";

  // The keys from firstBlock still stand, so this spends the second topic too. With the third
  // still closed nothing is left to ask, and the room must move on within 4 ticks, without a fade
  // and without changing its own record.
  progress().set("dat_win01_05b"_key);
  enter("dateWin01_04"_room);
  EXPECT_LE(runUntil([&] { return game().room() == "dateWin01_06"_room; }), Frames(4_ticks).count);
  EXPECT_FALSE(anyFade(game()));
  EXPECT_EQ(progress()["dat_win01_04"_key], 1);
}

TEST_F(DateSteps, OnlyTheQuestionThatCountsIsRecorded) {
  enter("dateWin01_01"_room);
  readOn(*this, {circle});
  // The room asks twice. Circle at the first question leaves the key at 0, and triangle at the
  // second records 2.
  EXPECT_EQ(progress()["dat_win01_01"_key], 0);
  readOn(*this, {triangle});
  EXPECT_EQ(progress()["dat_win01_01"_key], 2);
  EXPECT_TRUE(state().cc_control());
  EXPECT_GT(runUntilIn("dateWin01_02b"_room), 0);

  // Here the first question is the one that counts, and circle records 1.
  enter("dateWin01_00"_room);
  readOn(*this, {circle});
  EXPECT_EQ(progress()["dat_win01_00"_key], 1);
  EXPECT_GT(runUntilIn("dateTrans_sit"_room), 0);
  EXPECT_GT(runUntilIn("dateWin01_01"_room), 0);
}

TEST_F(DateSteps, ThePortraitTakesEachPagesMoodAndThenTheReplys) {
  // The game's texts give way to a small table in which each page and the reply has a mood of its
  // own, so a portrait that lags a step behind cannot pass by chance.
  content.texts = {};
  content.texts.parse(Language::english, R"(
      [dat_vozi01_05a]
      pages = ["[sad] The first page.", "[happy] And a question?"]
      answers = ["Yes"]
      replies = ["[crying] The reply to it."]
      pages2 = ["[surprised] A second block?"]
      answers2 = ["Yes"])",
                      "fixture");
  enter("dateVozi01_05a"_room);
  EXPECT_EQ(portrait(), "sprDateVoziClose01_sad");
  // Without choices, readOn stops at the question, which is still on show with its own mood.
  readOn(*this, {});
  EXPECT_EQ(portrait(), "sprDateVoziClose01_happy");
  press(rt::keyOf('1'));
  // Long enough for the reply to begin, so that its mood is seen before the second block takes
  // over.
  run(3_ticks);
  EXPECT_EQ(portrait(), "sprDateVoziClose01_cry");
  readOn(*this, {});
  EXPECT_EQ(portrait(), "sprDateVoziClose01_surp");
}

TEST_F(DateSteps, EveryPartnerHasEveryMoodInEveryShot) {
  enter([](RoomSetup&) {});
  // The loop below expects nothing itself: any line logged while a portrait is shown becomes a
  // failure.
  host.log.sink = [](std::string_view line) { ADD_FAILURE() << line; };
  // Goes through the moods by number up to crying, so one placed after it in Emotion would not be
  // tried.
  for (const Partner partner : {radove, vozi, vovera, rizodu})
    for (const Shot shot : {Shot::longShot, Shot::medium, Shot::closeUp, Shot::establishing})
      for (std::size_t mood = 0; mood <= indexOf(Emotion::crying); ++mood)
        game().spawn<Portrait>(partner, shot).show(static_cast<Emotion>(mood));
}

TEST_F(DateSteps, TheMessageIsRadovesAndIsPlayedInFullOnce) {
  // Someone other than Radove, to show that the message brings its own portrait and leaves whoDate
  // alone.
  state().whoDate = vozi;
  blank("msgEnd"_room);
  // The same room is entered twice: the first visit has seven pages, the second one.
  for (const std::size_t pages : {7u, 1u}) {
    enter("msgRadove01"_room);
    EXPECT_EQ(portrait(), "sprDateRadoveMed01_normal");
    EXPECT_EQ(state().termType, TerminalKind::message);
    EXPECT_EQ(readOn(*this, {}).size(), pages);
    EXPECT_GT(runUntilIn("msgEnd"_room), 0);
  }
  EXPECT_EQ(state().whoDate, vozi);
}

TEST_F(DateSteps, TheEndOfADateSettlesTheDayWithOneFade) {
  constexpr Mission relay{Site::comms}, rift{Site::rift};
  blank("cutHoloExit"_room);
  // The end of a date leads to the same day's afterDate, but on the last day to morning.
  for (const auto& [day, time] : {std::pair{1, DayTime::afterDate}, {lastDay, DayTime::morning}}) {
    state().whichDay = day;
    // Both missions start out synced, so the end of the date must pick the relay and leave the
    // rift as it is.
    state().missions[relay] = state().missions[rift] = MissionState::synced;
    enter("goodbye_01"_room);
    EXPECT_TRUE(host.mixer.playing("sndBGMgoodbye"_snd));
    // Waits until no fade is left, or the wait for one in cutDateEnd could end at once on the old
    // one.
    runUntil([&] { return !anyFade(game()); });

    enter("cutDateEnd"_room);
    EXPECT_NEAR(runUntil([&] { return anyFade(game()); }), Frames(90_ticks).count, 2);
    EXPECT_GT(runUntilIn("cutHoloExit"_room), 0);
    EXPECT_EQ(state().dayTime, time);
    EXPECT_EQ(state().missions[relay], MissionState::dated);
    EXPECT_EQ(state().missions[rift], MissionState::synced);
    // The goodbye music, which was playing in the room before, has to be stopped by now.
    EXPECT_FALSE(host.mixer.playing("sndBGMgoodbye"_snd) || state().showLoadUI || state().hideFilter);
  }
}

}  // namespace
}  // namespace vq::test
