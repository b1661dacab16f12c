/*
 * Plays the days of the story from morning to night and checks the clock, the mission records and
 * the room that follows. Most tests set the clock, put one story object into a room of its own,
 * enter it and run frames until the next room or a condition comes up. The state carries over
 * between the rooms of one test, so later steps build on what earlier objects wrote there.
 */
#include <gtest/gtest.h>

#include "game/player/player.h"
#include "game/scenes/evening.h"
#include "game/scenes/talks.h"
#include "game/story/ai_flash.h"
#include "game/story/missions.h"
#include "game/world/home/hotspots.h"
#include "support/stage.h"

namespace vq::test {
namespace {

class StoryTest : public testing::Test, public Stage {
 protected:
  // The act set here is 1 before stormDay and 2 from then on. Act 3 is not set, so a test that
  // expects it relies on the game to raise it.
  void setClock(int day, DayTime time) {
    state().whichDay = day;
    state().dayTime = time;
    state().whichAct = day < stormDay ? 1 : 2;
  }

  // Replaces the room's setup with one that adds just the Kind, so that nothing else in the room
  // can cause what is checked.
  template <typename Kind>
  void enterWith(Room room) {
    content.rooms.replace(room, [](RoomSetup& setup) { setup.add<Kind>(); });
    enter(room);
  }

  /// Reads on, giving the answers in turn, until the room changes.
  void readThrough(std::string answers = {}) {
    const Room room = game().room();
    // One pass counts 21 frames: one for the press and 20 for the run. The limit of 6000 ends a
    // talk that gets stuck, so callers must check the room afterwards.
    for (int frame = 0; frame < 6000 && game().room() == room; frame += 21) {
      const bool asked = state().answerBox == AnswerBox::open && !answers.empty();
      press(asked ? rt::keyOf(answers.front()) : xKey);
      // An answer is dropped only once the box has closed. A press that came too early is thus
      // repeated in the next pass instead of using up the answer.
      if (asked && state().answerBox != AnswerBox::open) answers.erase(0, 1);
      run(20_frames);
    }
  }
};

TEST_F(StoryTest, TheDayCardAdvancesTheDayAndTheAct) {
  struct Case {
    int from, act;
    Room next;
  };
  // From day 10 the clock starts in an earlier act and act 3 is expected, so the day card must
  // work out the act as well as the day.
  for (const auto [from, act, next] :
       {Case{0, 1, "cutMorning"_room}, Case{1, 1, "cutMorning"_room}, Case{4, 2, "cut_day05_storm01"_room},
        Case{10, 3, "cutMorning"_room}}) {
    setClock(from, DayTime::afterDate);
    blank(next);
    enter("cutDayCount"_room);
    EXPECT_NEAR(runUntilIn(next), 830, 4);
    EXPECT_EQ(state().whichDay, from + 1);
    EXPECT_EQ(state().whichAct, act);
    EXPECT_EQ(state().dayTime, DayTime::waking);
  }
}

TEST_F(StoryTest, GoodnightLeadsToTheNightTalkOrTheNextDay) {
  struct Case {
    int day;
    DayTime time;
    Room next;
  };
  // Only evenings can lead to a night talk, and day 0 has none. Day 2 shares the room
  // cut_day01_night, while day 10 has a room of its own.
  for (const auto [day, time, next] :
       {Case{0, DayTime::evening, "cutDayCount"_room}, Case{2, DayTime::evening, "cut_day01_night"_room},
        Case{10, DayTime::evening, "cut_day10_night"_room}, Case{2, DayTime::afterDate, "cutDayCount"_room},
        Case{2, DayTime::morning, "cutDayCount"_room}}) {
    setClock(day, time);
    blank(next);
    enterWith<objGoodnight>("cutGoodnight"_room);
    EXPECT_GT(runUntilIn(next), 0) << "day " << day;
  }
}

TEST_F(StoryTest, AMissionIsBroughtHomeAndSynced) {
  const Mission mines{Site::mines};
  state().missions[mines] = MissionState::underWay;
  enterWith<objMissionStart>("cavesStart"_room);
  EXPECT_EQ(state().currentArea, Area::mines);
  EXPECT_EQ(state().missions[mines], MissionState::underWay);
  // The same object serves both ends of the trip: in a mission's start room it records the area,
  // and at home it also notes which mission was the last.
  enterWith<objMissionStart>("colAMission"_room);
  EXPECT_EQ(state().currentArea, Area::home);
  EXPECT_EQ(state().lastMission, Site::mines);
  enterWith<objMissionComplete>("cut_day01_sync"_room);
  EXPECT_EQ(state().missions[mines], MissionState::broughtHome);
  enterWith<objCTRLwhichDate>("cutDateStart"_room);
  EXPECT_EQ(state().whoDate, Partner::vozi);
  EXPECT_EQ(state().whichDate, "dateVozi01_00"_room);
}

TEST_F(StoryTest, TheHologramMenuTurnsItsPagesAndChoosesTheEveningsPartner) {
  setClock(terraformingDay, DayTime::back);
  blank("aiRoom"_room);
  enterWith<objAIStory_sync>("cut_day01_sync"_room);
  readThrough("3332");
  ASSERT_EQ(game().room(), "aiRoom"_room);
  EXPECT_EQ(state().dayTime, DayTime::evening);
  // The choice made in the menu is read back through the date room, which turns it into a partner,
  // a track and a first room.
  enterWith<objCTRLwhichDate>("cutDateStart"_room);
  EXPECT_EQ(state().whichMega2, Partner::vovera);
  EXPECT_EQ(state().dateTrack, (std::array{0, 1, 0, 0}));
  EXPECT_EQ(state().whichDate, "megadate02_00"_room);
}

TEST_F(StoryTest, EveryMorningTalkHasItsWordsAndEndsInPlay) {
  blank("aiRoom"_room);
  for (int day = 1; day <= lastDay; ++day)
    for (const char* reading : {"first", "second"}) {
      SCOPED_TRACE(fmt::format("day {}, {} reading", day, reading));
      // These two days have no morning talk: their pages must be empty, and the time of day stays
      // at waking instead of moving on to morning.
      const bool hasTalk = day != stormDay && day != lastDay;
      setClock(day, DayTime::waking);
      enterWith<objAIStory_morn>("cut_day01_morn"_room);
      run(6_ticks);
      for (const Block& block : game().world.find<objAIStory>()->talk().blocks)
        for (const Line& page : block.pages) EXPECT_EQ(page.text.empty(), !hasTalk);
      readThrough("111");
      ASSERT_EQ(game().room(), "aiRoom"_room);
      run(30_ticks);
      EXPECT_FALSE(state().cc_control());
      EXPECT_EQ(state().dayTime, hasTalk ? DayTime::morning : DayTime::waking);
    }
}

TEST_F(StoryTest, TheCoreRefusesWhenItHasNowhereToLead) {
  struct Case {
    int day;
    DayTime time;
    AiStatus ai;
    std::optional<Room> next;
  };
  using enum AiStatus;
  // An empty next means refusal, with the player still in testRoom. A busy AI refuses on day 4 but
  // not on shipDay, where the core leads on regardless.
  const Case cases[] = {{prologueDay, DayTime::back, available, "cutAIaccess1"_room},
                        {7, DayTime::back, available, "cutSyncCheck"_room},
                        {7, DayTime::evening, available, {}},
                        {7, DayTime::night, available, {}},
                        {4, DayTime::morning, busy, {}},
                        {shipDay, DayTime::morning, busy, "cut_day01_morn"_room},
                        {lastDay, DayTime::morning, available, "cut_day16_end00"_room}};
  for (const auto& [day, time, ai, next] : cases) {
    setClock(day, time);
    state().aiStatus = ai;
    if (next) blank(*next);
    // Player and core share one point, so the press of xKey reaches the core without any walking.
    enter([](RoomSetup& room) {
      room.game.ensure<objPlayer>().position = {100, 100};
      room.place<objCoreAccess>(Vec{100, 100});
    });
    run(30_ticks);
    press(xKey);
    run(60_ticks);
    EXPECT_EQ(game().room(), next.value_or(testRoom)) << "day " << day;
    EXPECT_FALSE(state().cc_control());
  }
}

TEST_F(StoryTest, TheAiGoesAwayOnceAnEveningAndComesBackAtNight) {
  setClock(2, DayTime::evening);
  enterWith<objAIFlash>("aiRoom"_room);
  EXPECT_NEAR(runUntil([this] { return state().aiStatus == AiStatus::busy; }), 78, 2);
  enterWith<objAIFlash>("aiRoom"_room);
  // The AI is already busy from the first visit, so no change may begin within 60 ticks; runUntil
  // gives -1 when its condition does not come true in time.
  EXPECT_EQ(runUntil([this] { return game().world.exists<objAIChange>(); }, 60_ticks), -1);
  enterWith<objAIFlash>("cut_day01_night"_room);
  EXPECT_TRUE(state().hideAI);
  bool bareLight = false;
  // The condition doubles as a probe: it looks through the overlay each time it is asked, so a
  // white block that shows for a single frame is still remembered in bareLight.
  EXPECT_NEAR(runUntil([&] {
                for (const rt::DrawCommand& command : host.picture.overlay)
                  if (const auto* rect = std::get_if<rt::RectCommand>(&command))
                    bareLight |= rect->paint.colour == rt::white && rect->area.x == State::guiTL;
                return state().aiStatus == AiStatus::available;
              }),
              78, 2);
  EXPECT_FALSE(bareLight) << "the hidden panel flickers on, not a white block";
  EXPECT_FALSE(state().hideAI);
}

TEST_F(StoryTest, AnUnreadMessageIsOfferedOnItsOwnDayOnly) {
  // The three days share one state, so a flag raised on one day must not linger into the next.
  for (const int day : {2, 3, 4}) {
    setClock(day, DayTime::morning);
    enterWith<objMsgCTRL>(testRoom);
    EXPECT_EQ(state().hasMsg, day == messageDay);
  }
}

}  // namespace
}  // namespace vq::test
