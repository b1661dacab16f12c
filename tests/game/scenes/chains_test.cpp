#include <set>

#include "cinema.h"
#include "game/dialogue/hotspot.h"
#include "game/player/floor.h"
#include "game/scenes/flight.h"
#include "game/terminal/key_entry.h"
#include "support/walker.h"

namespace vq::test {
namespace {

using enum Room;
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
    EXPECT_GT(runUntilIn(cutNameConfirm), 0);
    return readOn(*this, {answer});
  }
};

TEST_F(Scenes, ThePrologueLeadsFromTheFirstCardToTheFirstMorning) {
  enter(introCredits);
  run(30_ticks);
  EXPECT_TRUE(shows("sixteen days"));
  ASSERT_GT(runUntilIn(mainIntro), 0);
  ASSERT_GT(runUntil([this] { return state().textBox == TextBox::open; }), 0);
  EXPECT_EQ(game().world.camera.target.get(), game().player.get());
  EXPECT_EQ(readOn(*this).size(), 3u);

  bool credited = false;
  for (const Vec step : wayTo(game(), *game().world.find<objItemHotspot>())) {
    game().player->position = step;
    run(2_frames);
    credited |= shows("contributors");
  }
  EXPECT_TRUE(credited);
  press(xKey);
  EXPECT_THAT(watchUntil(colAMission),
              ElementsAre(mainIntro, cutShuttle1, cutShuttle2, cutShuttle3, cutShuttle4, cutIntroDrive,
                          cutShuttleHome, cutPowerDown, loadColA));
  expectPlay(shuttleBay.point);
  EXPECT_EQ(state().aiStatus, AiStatus::available);
  for (const Sound over : {sndBGMintro, sndCutHovership1, sndAmbRain1})
    EXPECT_FALSE(playing(over)) << nameOf(over);

  enter(cutAIaccess1);
  EXPECT_THAT(watchUntil(cutVign01), ElementsAre(cutAIaccess1, cutAIaccess2, cutAIaccess3, cutAIintro1));
  EXPECT_EQ(watchUntil(cutNameEntry).size(), 11u);
  EXPECT_TRUE(progress().allDone({int_vign01, int_vign06, int_vign11}));
  EXPECT_THAT(giveName("ADA", triangle), ElementsAre(HasSubstr("Ada"), game().texts["txt_nameConfNo"_txt]));
  ASSERT_GT(runUntilIn(cutNameEntry), 0);
  EXPECT_THAT(giveName("KIT", square),
              ElementsAre(HasSubstr("as Kit."), game().texts["txt_nameConfYes"_txt]));
  watchUntil(aiRoom);
  expectPlay({160, 190});
  EXPECT_EQ(state().whichDay, 0);
  EXPECT_EQ(state().dayTime, evening);
  EXPECT_FALSE(playing(sndCutAFABintro));

  enter(cutBedtime1);
  EXPECT_THAT(watchUntil(colAPlayerRoom),
              ElementsAre(cutBedtime1, cutBedtime2, cutBedtime3, cutGoodnight, cutDayCount, cutMorning));
  expectPlay(bedside.point);
  EXPECT_EQ(state().whichDay, 1);
  EXPECT_EQ(state().dayTime, waking);
}

TEST_F(Scenes, ABlankNameBecomesTheOneThatTallyAnnounced) {
  setClock(prologueDay, mission);
  enter(cutNameEntry);
  EXPECT_EQ(giveName("", square).at(0), game().texts["txt_nameConfBlank"_txt]);
  watchUntil(aiRoom);
  EXPECT_THAT(game().texts["txt_nameConf"_txt], HasSubstr("Player"));
}

TEST_F(Scenes, EachChainTakesItsWayAndLeavesTheClockRight) {
  const struct {
    int day;
    DayTime before;
    std::vector<Room> way;
    Room last;
    DayTime after;
  } chains[] = {
      {1, waking, {cut_day01_morn}, aiRoom, morning},
      {1,
       morning,
       {cutShuttle1a, cutShuttle2a, cutShuttle3a, cutShuttle4a, cutMission1},
       loadMission,
       mission},
      {15, morning, {cutShuttle4a, cutMissionRift}, loadMission, mission},
      {1, mission, {cutShuttle4, cutMission1b, cutShuttleHome, cutPowerDown, loadColA}, colAMission, back},
      {1, back, {cutSyncCheck, cut_day01_sync}, aiRoom, evening},
      {1, evening, {cutBedtime3, cutGoodnight, cut_day01_night}, colAPlayerRoom, night},
      {10, evening, {cutGoodnight, cut_day10_night}, colAPlayerRoom, night},
      {1, night, {cutHoloSim}, cutDateStart, night},
      {16, evening, {cutHoloSim}, cutEndQuibri00, evening},
      {1, afterDate, {cutHoloExit}, holoSim, afterDate},
      {1, afterDate, {cutBedAfterDate, cutGoodnight, cutDayCount, cutMorning}, colAPlayerRoom, waking},
      {4,
       afterDate,
       {cutGoodnight, cutDayCount, cut_day05_storm01, cut_day05_storm02},
       colAPlayerRoom,
       waking},
      {5, evening, {cut_day05_afterCheck02, cut_day05_night}, colAPlayerRoom, night},
  };
  for (const Room end : {cutDateStart, cutEndQuibri00, loadMission}) blank(end);
  for (const auto& chain : chains) {
    SCOPED_TRACE(fmt::format("{} on day {}", nameOf(chain.way.front()), chain.day));
    setClock(chain.day, chain.before);
    state().returnPoint = {aiRoom, {160, 180}};
    enter(chain.way.front());
    EXPECT_EQ(watchUntil(chain.last), chain.way);
    EXPECT_EQ(state().dayTime, chain.after);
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
  for (int night = 0; night < 8; ++night) {
    enter(cutBedtime1);
    EXPECT_THAT(watchUntil(cutBedtime3), ElementsAre(cutBedtime1, cutBedtime2));
    variants.insert(state().curBedtime);
  }
  EXPECT_THAT(variants, ElementsAre(0, 1));
}

TEST_F(Scenes, TakingAnItemComesBackToTheSpotAndTheMusic) {
  setClock(1, mission);
  blank(commsA2F);
  state().returnPoint = {commsA2F, {70, 120}};
  state().currentMusic[0] = sndBGMcomms1;
  game().mixer.loop(sndBGMcomms1);
  game().mixer.setGain(sndBGMcomms1, 0.2);
  enter(cutTakeItem);
  watchUntil(commsA2F);
  expectPlay({70, 120});
  EXPECT_DOUBLE_EQ(game().mixer.gain(sndBGMcomms1), game().options.musicVol);
}

TEST_F(Scenes, AMessageLeftUnreadGivesTheRoomBack) {
  setClock(messageDay, waking);
  state().returnPoint = bedside;
  enter(msgStart);
  readOn(*this, {triangle});
  EXPECT_THAT(watchUntil(colAPlayerRoom), ElementsAre(msgStart, msgEnd));
  expectPlay(bedside.point);
  EXPECT_FALSE(progress().touched(msg_radove_01));
  EXPECT_EQ(state().terminal, Terminal::closed);
}

TEST_F(Scenes, TheShuttleSlidesAlongTheEdgeOfItsSky) {
  setClock(1, mission);
  enter(cutMission1);
  const auto& shuttle = *game().world.find<objIntroShuttle>();
  const Vec start = shuttle.position;
  hold(rt::Key::down);
  hold(rt::Key::right);
  run(100_ticks);
  EXPECT_NEAR(shuttle.position.x, start.x + 100, 1);
  EXPECT_NEAR(shuttle.position.y, 146, 1);
}

}  // namespace
}  // namespace vq::test
