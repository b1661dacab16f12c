/*
 * Checks which missions the map offers on a given day, and how keys and pointer turn into a
 * flight, a return or nothing. The offers are computed from a bare state without any room. The
 * other tests open the map room on a stage, feed it input and look at the marked area, the state
 * and the room reached.
 */
#include <gtest/gtest.h>

#include "game/world/home/mission_map.h"
#include "support/stage.h"

namespace vq::test {
namespace {

using rt::Key;

class MapTest : public testing::Test, public Stage {
 protected:
  // The return point is testRoom, so leaving the map without a flight must end there. The 30 ticks
  // let the map settle before the first key.
  void open(int day, Area from = Area::home) {
    state().whichDay = day;
    state().whichAct = 1;
    state().currentArea = from;
    state().returnPoint = {testRoom, {}};
    for (const Room room : {testRoom, "cutShuttle1"_room, "cutShuttle1a"_room, "cavesStart"_room})
      blank(room);
    enter("missionSelect"_room);
    run(30_ticks);
  }

  Area marked() { return game().world.find<objMissionCursor>()->cell().area(); }
};

TEST(MapOffers, FollowTheCalendar) {
  const auto offered = [](int day) {
    State state;
    state.whichDay = day;
    state.whichAct = 1;
    std::vector<Site> sites;
    // The sites come out in the order of mapCells, and the comparisons below depend on that order.
    for (const MapCell& cell : mapCells(day))
      if (cell.site && offerOf(cell, state).canPress) sites.push_back(*cell.site);
    return sites;
  };
  using enum Site;
  EXPECT_EQ(offered(1), std::vector{comms});
  EXPECT_EQ(offered(2), (std::vector{domes, comms, mines, colonyB}));
  EXPECT_EQ(offered(10), std::vector{terraforming});
  EXPECT_EQ(offered(12), (std::vector{domes, comms, mines}));
  EXPECT_EQ(offered(16), std::vector{rift});
}

TEST_F(MapTest, SaysHowToChooseUntilThePlayerHasFirstSetOut) {
  open(firstDay);
  EXPECT_TRUE(shows("Choose a place with the arrow keys or the mouse"));

  state().missions[{Site::comms, 0}] = MissionState::dated;
  open(2);
  EXPECT_FALSE(shows("Choose a place"));
}

TEST_F(MapTest, FliesToTheMarkedMissionAndHomeAgain) {
  open(2);
  press(Key::down);
  run();
  press(Key::enter);
  ASSERT_GT(runUntilIn("cutShuttle1a"_room), 0);
  EXPECT_EQ(state().missionIn(MissionState::underWay), Mission{Site::mines});
  EXPECT_EQ(state().whichMis.room, "cavesStart"_room);

  // The map opens again with the mines as the present place, so one step up and a confirm fly
  // home, through cutShuttle1 and not cutShuttle1a.
  open(2, Area::mines);
  press(Key::up);
  run();
  press(Key::enter);
  EXPECT_GT(runUntilIn("cutShuttle1"_room), 0);
}

TEST_F(MapTest, EscapeAndThePresentPlaceBothLeadBack) {
  // Enter is pressed without moving, so the cursor is still on the present place and the confirm
  // acts like Escape.
  for (const Key key : {Key::escape, Key::enter}) {
    open(2);
    press(key);
    EXPECT_GT(runUntilIn(testRoom), 0);
    EXPECT_FALSE(state().missionIn(MissionState::underWay));
  }
}

TEST_F(MapTest, ThePointerPicksTheNearestMarker) {
  open(lastDay);
  for (const MapCell& cell : mapCells(lastDay)) {
    host.input.feed(rt::PointerMoved{game().world.toCanvas(cell.marker)});
    run();
    EXPECT_EQ(marked(), cell.area());
  }
}

TEST_F(MapTest, AConfirmInTheFrameOfAMoveIsIgnoredAndTheCursorStaysOnTheMap) {
  open(lastDay, Area::mines);
  press(Key::right);
  run();
  // Both directions are down when Enter arrives, so the confirm meets a move; the mark must stay
  // on colonyB and no fade may start.
  hold(Key::right);
  hold(Key::up);
  press(Key::enter);
  EXPECT_EQ(marked(), Area::colonyB);
  EXPECT_FALSE(anyFade(game()));
}

}  // namespace
}  // namespace vq::test
