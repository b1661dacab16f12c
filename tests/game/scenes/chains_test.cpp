/*
 * Plays chains of scenes, from the prologue to nights, dates and messages, and checks the rooms
 * passed, the clock afterwards and that the player can walk again. A test enters a chain's first
 * room and lets watchUntil read on through it; the list that comes back holds the first room but
 * not the last. Where a chain depends on the clock or the return point, these are set before the
 * room is entered.
 */
#include <set>

#include "cinema.h"
#include "game/dialogue/hotspot.h"
#include "game/player/floor.h"
#include "game/scenes/flight.h"
#include "game/terminal/key_entry.h"
#include "support/walker.h"

namespace vq::test {
namespace {

using enum DayTime;
using enum Choice;
using testing::ElementsAre;
using testing::HasSubstr;

class Scenes : public Cinema {
 protected:
  /// Types a name, and answers Tally's check of it. Returns what Tally said.
  Pages giveName(std::string_view name, Choice answer) {
    EXPECT_GE(runUntil([this] { return game().world.exists<objTermKeyEntry>(); }), 0);
    for (const char key : name) press(rt::keyOf(key));
    press(rt::Key::enter);
    EXPECT_GT(runUntilIn("cutNameConfirm"_room), 0);
    return readOn(*this, {answer});
  }
};

TEST_F(Scenes, ThePrologueLeadsFromTheFirstCardToTheFirstMorning) {
  enter("introCredits"_room);
  run(30_ticks);
  EXPECT_TRUE(shows("sixteen days"));
  ASSERT_GT(runUntilIn("mainIntro"_room), 0);
  ASSERT_GT(runUntil([this] { return state().textBox == TextBox::open; }), 0);
  EXPECT_EQ(game().world.camera.target.get(), game().player.get());
  EXPECT_EQ(readOn(*this).size(), 3u);

  bool credited = false;
  // Sets the player down at each point of the way for two frames instead of jumping to the
  // hotspot, because the credit has to be seen while walking there. The |= keeps a sight of it
  // from any step.
  for (const Vec step : wayTo(game(), *game().world.find<objItemHotspot>())) {
    game().player->position = step;
    run(2_frames);
    credited |= shows("contributors");
  }
  EXPECT_TRUE(credited);
  press(xKey);
  EXPECT_THAT(watchUntil("colAMission"_room),
              ElementsAre("mainIntro"_room, "cutShuttle1"_room, "cutShuttle2"_room, "cutShuttle3"_room,
                          "cutShuttle4"_room, "cutIntroDrive"_room, "cutShuttleHome"_room,
                          "cutPowerDown"_room, "loadColA"_room));
  expectPlay(shuttleBay.point);
  EXPECT_EQ(state().aiStatus, AiStatus::available);
  for (const Sound over : {"sndBGMintro"_snd, "sndCutHovership1"_snd, "sndAmbRain1"_snd})
    EXPECT_FALSE(playing(over)) << nameOf(over);

  enter("cutAIaccess1"_room);
  EXPECT_THAT(watchUntil("cutVign01"_room),
              ElementsAre("cutAIaccess1"_room, "cutAIaccess2"_room, "cutAIaccess3"_room, "cutAIintro1"_room));
  // Eleven vignettes, counted from the present room; the keys checked next are a sample of theirs.
  EXPECT_EQ(watchUntil("cutNameEntry"_room).size(), 11u);
  EXPECT_TRUE(progress().allDone({"int_vign01"_key, "int_vign06"_key, "int_vign11"_key}));
  // Triangle turns the name down, so the chain goes back to the entry and a second name can be
  // given. ADA typed in capitals is read back as Ada.
  EXPECT_THAT(giveName("ADA", triangle), ElementsAre(HasSubstr("Ada"), game().texts["txt_nameConfNo"_txt]));
  ASSERT_GT(runUntilIn("cutNameEntry"_room), 0);
  EXPECT_THAT(giveName("KIT", square),
              ElementsAre(HasSubstr("as Kit."), game().texts["txt_nameConfYes"_txt]));
  watchUntil("aiRoom"_room);
  expectPlay({160, 190});
  EXPECT_EQ(state().whichDay, 0);
  EXPECT_EQ(state().dayTime, evening);
  EXPECT_FALSE(playing("sndCutAFABintro"_snd));

  enter("cutBedtime1"_room);
  EXPECT_THAT(watchUntil("colAPlayerRoom"_room),
              ElementsAre("cutBedtime1"_room, "cutBedtime2"_room, "cutBedtime3"_room, "cutGoodnight"_room,
                          "cutDayCount"_room, "cutMorning"_room));
  expectPlay(bedside.point);
  EXPECT_EQ(state().whichDay, 1);
  EXPECT_EQ(state().dayTime, waking);
}

TEST_F(Scenes, ABlankNameBecomesTheOneThatTallyAnnounced) {
  setClock(prologueDay, mission);
  enter("cutNameEntry"_room);
  EXPECT_EQ(giveName("", square).at(0), game().texts["txt_nameConfBlank"_txt]);
  watchUntil("aiRoom"_room);
  EXPECT_THAT(game().texts["txt_nameConf"_txt], HasSubstr("Player"));
}

TEST_F(Scenes, EachChainTakesItsWayAndLeavesTheClockRight) {
  // One row is one chain: the clock it starts from, the rooms in order without the last, the last
  // room and the time of day after it. The day picks the branch. After a date on day 1,
  // cutDayCount leads to cutMorning, but on day 4 it leads to the storm scenes of day 5, the count
  // having gone up.
  const struct {
    int day;
    DayTime before;
    std::vector<Room> way;
    Room last;
    DayTime after;
  } chains[] = {
      {1, waking, {"cut_day01_morn"_room}, "aiRoom"_room, morning},
      {1,
       morning,
       {"cutShuttle1a"_room, "cutShuttle2a"_room, "cutShuttle3a"_room, "cutShuttle4a"_room,
        "cutMission1"_room},
       "loadMission"_room,
       mission},
      {16, morning, {"cutShuttle4a"_room, "cutMissionRift"_room}, "loadMission"_room, mission},
      {1,
       mission,
       {"cutShuttle4"_room, "cutMission1b"_room, "cutShuttleHome"_room, "cutPowerDown"_room, "loadColA"_room},
       "colAMission"_room,
       back},
      {1, back, {"cutSyncCheck"_room, "cut_day01_sync"_room}, "aiRoom"_room, evening},
      {1,
       evening,
       {"cutBedtime3"_room, "cutGoodnight"_room, "cut_day01_night"_room},
       "colAPlayerRoom"_room,
       night},
      {10, evening, {"cutGoodnight"_room, "cut_day10_night"_room}, "colAPlayerRoom"_room, night},
      {1, night, {"cutHoloSim"_room}, "cutDateStart"_room, night},
      {16, evening, {"cutHoloSim"_room}, "cutEndQuibri00"_room, evening},
      {1, afterDate, {"cutHoloExit"_room}, "holoSim"_room, afterDate},
      {1,
       afterDate,
       {"cutBedAfterDate"_room, "cutGoodnight"_room, "cutDayCount"_room, "cutMorning"_room},
       "colAPlayerRoom"_room,
       waking},
      {4,
       afterDate,
       {"cutGoodnight"_room, "cutDayCount"_room, "cut_day05_storm01"_room, "cut_day05_storm02"_room},
       "colAPlayerRoom"_room,
       waking},
      {5, evening, {"cut_day05_afterCheck02"_room, "cut_day05_night"_room}, "colAPlayerRoom"_room, night},
  };
  // Emptied, so that the chain ends there and does not run on into whatever these rooms would
  // start.
  for (const Room end : {"cutDateStart"_room, "cutEndQuibri00"_room, "loadMission"_room}) blank(end);
  for (const auto& chain : chains) {
    SCOPED_TRACE(fmt::format("{} on day {}", nameOf(chain.way.front()), chain.day));
    setClock(chain.day, chain.before);
    state().returnPoint = {"aiRoom"_room, {160, 180}};
    enter(chain.way.front());
    EXPECT_EQ(watchUntil(chain.last), chain.way);
    EXPECT_EQ(state().dayTime, chain.after);
    // Rooms without a floor have nowhere to stand and skip this. The spot is tested for walls
    // first, because expectPlay lets 20 ticks pass. Given the player's own position, expectPlay
    // checks only that the player is seen and can walk.
    if (!game().world.plan().floor.empty()) {
      EXPECT_FALSE(blockedAt(game(), game().player->position));
      expectPlay(game().player->position);
    }
    run(20_ticks);
  }
}

TEST_F(Scenes, BothWaysOfGoingToBedReachTheLamp) {
  setClock(2, evening);
  std::set<int> variants;
  // Eight goes at the same evening, with no new game between them, give both variants room to
  // appear. The set keeps each once and in order, so the last check also rules out a third.
  for (int night = 0; night < 8; ++night) {
    enter("cutBedtime1"_room);
    EXPECT_THAT(watchUntil("cutBedtime3"_room), ElementsAre("cutBedtime1"_room, "cutBedtime2"_room));
    variants.insert(state().curBedtime);
  }
  EXPECT_THAT(variants, ElementsAre(0, 1));
}

TEST_F(Scenes, TakingAnItemComesBackToTheSpotAndTheMusic) {
  setClock(1, mission);
  blank("commsA2F"_room);
  state().returnPoint = {"commsA2F"_room, {70, 120}};
  state().currentMusic[0] = "sndBGMcomms1"_snd;
  game().mixer.loop("sndBGMcomms1"_snd);
  // Turned down by hand, so that the last check can tell whether coming back raises the track to
  // the music volume or merely leaves it as it was.
  game().mixer.setGain("sndBGMcomms1"_snd, 0.2);
  enter("cutTakeItem"_room);
  watchUntil("commsA2F"_room);
  expectPlay({70, 120});
  EXPECT_DOUBLE_EQ(game().mixer.gain("sndBGMcomms1"_snd), game().options.musicVol);
}

TEST_F(Scenes, AMessageLeftUnreadGivesTheRoomBack) {
  setClock(messageDay, waking);
  state().returnPoint = bedside;
  enter("msgStart"_room);
  readOn(*this, {triangle});
  EXPECT_THAT(watchUntil("colAPlayerRoom"_room), ElementsAre("msgStart"_room, "msgEnd"_room));
  expectPlay(bedside.point);
  EXPECT_FALSE(progress().touched("msg_radove_01"_key));
  EXPECT_EQ(state().terminal, Terminal::closed);
}

TEST_F(Scenes, TheShuttleSlidesAlongTheEdgeOfItsSky) {
  setClock(1, mission);
  enter("cutMission1"_room);
  const auto& shuttle = *game().world.find<objIntroShuttle>();
  // A copy, since shuttle is the live object and moves. In 100 ticks the right key gives 100 units
  // while y stops at 146: the edge below stops one axis and leaves the other free.
  const Vec start = shuttle.position;
  hold(rt::Key::down);
  hold(rt::Key::right);
  run(100_ticks);
  EXPECT_NEAR(shuttle.position.x, start.x + 100, 1);
  EXPECT_NEAR(shuttle.position.y, 146, 1);
}

}  // namespace
}  // namespace vq::test
