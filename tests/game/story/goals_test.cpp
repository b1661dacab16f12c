/*
 * Plays the goals of single missions from the first find to the trigger that marks them done, and
 * checks the mission table as a whole. The fixture is itself a stage: it sets a mission under way,
 * puts a player into the room, and finds things by setting their keys. Talk is read by pressing a
 * key until the expected progress has been made.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/dialogue/trigger.h"
#include "game/player/player.h"
#include "game/text/language.h"
#include "runtime/error.h"
#include "support/stage.h"

namespace vq::test {
namespace {

class GoalsTest : public testing::Test, public Stage {
 protected:
  void begin(Mission mission, Room room = testRoom) {
    // The mission is set under way before the room is entered, so that the room starts with it in
    // effect.
    state().missions[mission] = MissionState::underWay;
    content.rooms.replace(room, [](RoomSetup& setup) { setup.game.ensure<objPlayer>(); });
    enter(room);
  }

  void find(std::initializer_list<Key> keys) {
    for (const Key key : keys) progress().set(key);
    // Gives the goals time to notice the new keys before the caller goes on.
    run(2_frames);
  }

  void readUntil(Key key) {
    // Gives up silently after 60 presses, or 1200 frames, so callers check the key themselves. One
    // test uses this to show that a key stays unset however long the player reads.
    for (int presses = 0; presses < 60 && !progress().done(key); ++presses) {
      run(20_frames);
      press(xKey);
    }
  }
};

TEST_F(GoalsTest, CountsThePartsDownToTheDoneTrigger) {
  const Mission comms{Site::comms};
  begin(comms);
  // The words end in a space because the sentence has none before "from". With one part left, it
  // reads "Now we only need one more communication part from this area."
  for (const auto& [left, words] :
       {std::pair{4, "four more communication parts "}, {1, "one more communication part "}}) {
    state().missionItems[comms] = left;
    run();
    EXPECT_EQ(remainingParts(game(), PartsSentence::txt_mis_com1),
              fmt::format("Now we only need {}from this area.", words));
    EXPECT_FALSE(triggerExists(game(), objTrigDoneCom));
  }
  state().missionItems[comms] = 0;
  readUntil("com_trDone"_key);
  // The trigger may outlast its key by a moment, so it gets some time to disappear.
  run(30_ticks);
  EXPECT_TRUE(progress().done("com_trDone"_key));
  EXPECT_FALSE(triggerExists(game(), objTrigDoneCom));
}

TEST_F(GoalsTest, TheMinesAreDoneAfterBothTheLogsAndTheBodies) {
  begin({Site::mines});
  find({"cav_voziLog01"_key, "cav_voziLog02"_key, "cav_voziLog03"_key});
  readUntil("cav_trDone1"_key);
  EXPECT_TRUE(progress().done("cav_tr13"_key));
  // The logs alone lead to cav_tr13, and even the full number of presses doesn't finish the
  // mission while the bodies are missing.
  EXPECT_FALSE(progress().done("cav_trDone1"_key));
  find({"cav_mayaBody"_key, "cav_carlottaBody"_key});
  readUntil("cav_trDone1"_key);
  EXPECT_TRUE(progress().done("cav_trDone1"_key));
}

TEST_F(GoalsTest, TheServersWantExactlyTheirPattern) {
  begin({Site::colonyB}, "colB1serv3"_room);
  find({"clb_server01"_key, "clb_server02"_key, "clb_server03"_key, "clb_server06"_key});
  EXPECT_FALSE(progress().done("clb_serv3Done"_key));
  // Server 1 was one too many. With it off, servers 2, 3 and 6 remain, and that pattern is
  // accepted.
  progress().set("clb_server01"_key, 0);
  run();
  EXPECT_TRUE(progress().done("clb_serv3Done"_key));
}

TEST(Missions, EveryCellOfTheTableHasOneMissionWithItsOwnRooms) {
  const Stage stage;
  const Missions& missions = stage.content.missions;
  // Shared by all missions, so a room that two of them use in the same role is caught as well as
  // one repeated within a mission.
  std::set<Room> starts, resumes, flushes;
  // Sites before terraforming have a mission in every column, and the rest have one in the first
  // column. This counts on the order of the Site values.
  const int actsOfAreas = static_cast<int>(indexOf(Site::terraforming));
  for (int site = 0; site < siteCount; ++site)
    for (int column = 0; column < (site < actsOfAreas ? missionColumns : 1); ++column) {
      const Mission mission{static_cast<Site>(site), column};
      SCOPED_TRACE(testing::Message() << site << "," << column);
      const MissionDef& def = missions.at(mission);
      EXPECT_EQ(def.mission, mission);
      EXPECT_TRUE(starts.insert(def.start.room).second);
      if (def.wayOut) {
        EXPECT_EQ(def.wayOut->room, def.start.room);
      }
      for (const MidPoint& point : def.midPoints)
        for (const Room room : point.rooms) EXPECT_TRUE(resumes.insert(room).second) << nameOf(room);
      for (const Flush& flush : def.flushes) EXPECT_TRUE(flushes.insert(flush.room).second);
    }
  EXPECT_EQ(std::ssize(missions.all()), 14);
  // Adding to a copy leaves the stage's table as it is. A second mission for a cell that is
  // already filled is a fatal error.
  EXPECT_THROW(Missions(missions).add(missions.at({Site::rift})), rt::FatalError);
}

}  // namespace
}  // namespace vq::test
