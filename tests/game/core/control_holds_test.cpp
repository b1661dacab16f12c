/*
 * Checks the set of reasons for which control is kept from the player, first alone and then across
 * room changes in a running game. A hold is taken by its owner for one room or for several, and
 * one meant for a single room that is still there at a room change is reported in the log.
 */
#include "game/core/control_holds.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/stage.h"

namespace vq::test {
namespace {

using testing::ElementsAre;

TEST(ControlHolds, EachOwnerGivesBackOnlyItsOwnHold) {
  ControlHolds holds;
  EXPECT_FALSE(holds.held());
  holds.take(Hold::scene, Span::rooms);
  holds.take(Hold::text);
  holds.take(Hold::text);
  // Holds are not counted: text was taken twice, and one release ends it.
  holds.release(Hold::text);
  EXPECT_TRUE(holds.held());
  EXPECT_TRUE(holds.holds(Hold::scene));
  EXPECT_FALSE(holds.holds(Hold::text));

  // Releasing a hold that was not taken leaves the others alone.
  holds.release(Hold::door);
  EXPECT_TRUE(holds.held());
  holds.release(Hold::scene);
  EXPECT_FALSE(holds.held());

  holds.take(Hold::door, Span::rooms);
  holds.take(Hold::developer);
  holds.handBackAll();
  EXPECT_FALSE(holds.held());
}

TEST(ControlHolds, OnlyHoldsTakenForOneRoomAreStrays) {
  ControlHolds holds;
  holds.take(Hold::door, Span::rooms);
  holds.take(Hold::device);
  holds.take(Hold::text);
  // The door is left out because it may span rooms. Text comes before device although it was taken
  // later, so the list does not follow the order of taking.
  EXPECT_EQ(holds.strays(), "text, device");

  // The last take says how long the hold lasts; a release forgets it.
  holds.take(Hold::text, Span::rooms);
  EXPECT_EQ(holds.strays(), "device");
  holds.release(Hold::text);
  holds.take(Hold::text);
  holds.release(Hold::device);
  EXPECT_EQ(holds.strays(), "text");
  holds.handBackAll();
  holds.take(Hold::device);
  EXPECT_EQ(holds.strays(), "device");
}

class HoldsAtARoomChange : public testing::Test, public Stage {
 protected:
  HoldsAtARoomChange() {
    enter([](RoomSetup&) {});
    // Set after the first room is entered, so that only the changes made by the tests are heard.
    host.log.sink = [this](std::string_view line) {
      if (line.starts_with("Control")) heard.emplace_back(line);
    };
  }

  void changeRoom() {
    game().goTo(testRoom);
    run();
  }

  std::vector<std::string> heard;
};

TEST_F(HoldsAtARoomChange, AHoldForOneRoomIsReportedAndOneForMoreIsNot) {
  state().holds.take(Hold::door, Span::rooms);
  changeRoom();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(state().cc_control());

  state().holds.take(Hold::device);
  changeRoom();
  EXPECT_THAT(heard, ElementsAre("Control held into demo1 by: device"));
}

}  // namespace
}  // namespace vq::test
