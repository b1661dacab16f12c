/*
 * Plays the first descent into the mine from landing to take-off, then checks scanning, exits and
 * resuming on their own. The long test relies on what the player has already seen: each find,
 * pocket or watch sets up the doors and pages checked after it, so its steps can't be reordered
 * freely. The other two tests set the needed progress by hand and start in the room they want.
 */
#include <gmock/gmock.h>

#include "game/dialogue/hotspot.h"
#include "game/dialogue/scan_item.h"
#include "game/player/floor.h"
#include "game/story/missions.h"
#include "game/world/home/hotspots.h"
#include "support/explorer.h"

namespace vq::test {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr Mission mine{Site::mines, 0};

class Mine : public testing::Test, protected Explorer {
 protected:
  Mine() : Explorer(mine, Area::mines, 2) {}

  /// Looks at one of the office's screens, and comes back.
  Pages watch(Room scene) {
    // Works only for scenes that return to the office, because the arrival there is checked after
    // the pages are read.
    follow({scene});
    const Pages pages = readOn(*this);
    arriveIn("cav1voziOffice"_room);
    return pages;
  }

  // Returns void so that ASSERT can be used. A failed walk leaves this helper but not the test
  // that called it, which goes on with its next step.
  void find(Key key) {
    ASSERT_TRUE(walkTo(*this, thing(key))) << key.name();
    EXPECT_THAT(scanHere(*this), Each(Not(IsEmpty()))) << key.name();
    run(4_frames);
    EXPECT_TRUE(progress().done(key)) << key.name();
  }

  void pocket(Key key) {
    // Kept before the press, because by the time the return is checked the player has been through
    // cutTakeItem.
    const Room here = game().room();
    ASSERT_TRUE(walkTo(*this, thing(key))) << key.name();
    press(xKey);
    EXPECT_THAT(readOn(*this), SizeIs(2));
    arriveIn("cutTakeItem"_room);
    arriveIn(here);
  }

  // Takes a single cell, {0, 0} by default, which is where the doors' refusals are read from.
  // Longer expectations call cells directly.
  Pages text(TextName name, Cell cell = {0, 0}) { return cells(*this, name, {cell}); }
};

TEST_F(Mine, TheMissionIsPlayedFromLandingToTakeOff) {
  blank("missionSelect"_room);
  standIn(content.missions.at(mine).start);
  EXPECT_THAT(listen(), SizeIs(4));

  follow({"cav1admin"_room});
  find("cav_bigScreen01"_key);
  run(20_ticks);
  press(xKey);
  EXPECT_EQ(listen(), text("obj_cav_bigScreen01"_txt, {1, 1}));
  EXPECT_EQ(knock("cav1sort"_room), text("txt_cav_drSort_lck1"_txt));
  follow({"cav1voziOffice"_room});
  EXPECT_EQ(listen(), text("obj_cav_tr12"_txt, {1, 0}));
  EXPECT_EQ(knock("cutCav1bigScreen02"_room), text("txt_cav_drBigScreen02_lck1"_txt));
  EXPECT_EQ(knock("cutCav1voziTerminal"_room), text("txt_cav_drVoziTerm_lck1"_txt));
  pocket("cav_voziPhoto"_key);
  EXPECT_EQ(doorTo("cutCav1voziTerminal"_room).name(), game().texts["txt_cav_drVoziTerm2"_txt]);
  EXPECT_THAT(watch("cutCav1voziTerminal"_room), SizeIs(11));
  // The office can't be left until the survey has been watched, and the checkpoint moves with the
  // survey and not with the terminal.
  EXPECT_EQ(knock("cav1admin"_room), text("txt_cav_drAdmin_lck1"_txt));
  EXPECT_NE(state().checkPoint, Checkpoint::midMission);
  const Pages survey = watch("cutCav1bigScreen02"_room);
  EXPECT_THAT(survey, SizeIs(3));
  EXPECT_EQ(state().checkPoint, Checkpoint::midMission);
  EXPECT_EQ(watch("cutCav1bigScreen02"_room), survey);

  follow({"cav1admin"_room, "cav1sort"_room, "cav1mine01"_room});
  EXPECT_EQ(listen(), text("obj_cav_tr8"_txt, {1, 0}));
  EXPECT_TRUE(playing("sndBGMcaves1"_snd) && playing("sndCavesAmbientSfx2"_snd));
  EXPECT_EQ(knock("cav1sort"_room), text("txt_cav_drMine01e_lck1"_txt));
  EXPECT_EQ(knock("cav1refuge01"_room), text("obj_cav_drRef1"_txt, {1, 0}));
  find("cav_voziLog01"_key);
  follow({"cav1mine02"_room});
  find("cav_voziLog02"_key);
  follow({"cav1mine03"_room});
  find("cav_mayaBody"_key);
  find("cav_voziLog03"_key);
  EXPECT_EQ(listen(), cells(*this, "obj_cav_tr13"_txt, {{1, 0}, {1, 1}}));
  pocket("cav_voziKnife"_key);

  follow({"cav1mine02"_room, "cav1mine01"_room});
  // Pushed rather than followed, since the door speaks a page between the push and the arrival.
  pushDoorTo("cav1refuge01"_room);
  EXPECT_EQ(readOn(*this), text("obj_cav_drRef1"_txt, {1, 1}));
  arriveIn("cav1refuge01"_room);
  EXPECT_EQ(listen(), text("obj_cav_drRef1"_txt, {1, 2}));
  follow({"cav1mine01"_room, "cav1refuge01"_room});
  find("cav_carlottaBody"_key);
  EXPECT_EQ(readOn(*this), text("obj_cav_tr11"_txt, {1, 0}));
  EXPECT_EQ(listen(), cells(*this, "obj_cav_trDone1"_txt, {{1, 0}, {1, 1}}));
  // One for each of the two bodies found, in mine03 and in the refuge.
  EXPECT_EQ(state().bodyCount, 2);

  follow({"cav1mine01"_room, "cav1sort"_room, "cav1admin"_room, "cavesStart"_room});
  EXPECT_THAT(listen(), SizeIs(3));
  EXPECT_EQ(state().checkPoint, Checkpoint::missionDone);
  EXPECT_FALSE(playing("sndBGMcaves1"_snd) || playing("sndCavesAmbientSfx2"_snd));
  EXPECT_FALSE(blockedAt(game(), state().whichCheck.point));
  ASSERT_TRUE(walkTo(*this, *game().world.find<objMissionSelect>()));
  press(xKey);
  EXPECT_GE(runUntilIn("missionSelect"_room, 300_frames), 0);
}

TEST_F(Mine, EverythingCanBeScannedAndEveryDoorLeadsOntoTheFloor) {
  for (const Key key :
       {"cav_tr8"_key, "cav_tr9"_key, "cav_tr11"_key, "cav_tr12"_key, "cav_tr13"_key, "cav_trDone1"_key})
    progress().set(key);
  const Arrival rooms[] = {{"cav1admin"_room, "way-out"},   {"cav1voziOffice"_room, "way-out"},
                           {"cav1sort"_room, "way-out"},    {"cav1mine01"_room, "way-out"},
                           {"cav1mine02"_room, "way-up"},   {"cav1mine03"_room, "way-up"},
                           {"cav1refuge01"_room, "way-out"}};
  int scanned = 0;
  std::vector<Arrival> arrivals;
  for (const Arrival& room : rooms) {
    standIn(room);
    // The glow must be there on entry and gone once each listed item is scanned, so a glint that
    // belongs to no item found here is reported.
    EXPECT_TRUE(game().world.exists<objHotspotGlow>());
    for (const objScanItem* item : game().world.all<objScanItem>()) {
      find(item->globSet);
      run(20_ticks);
      ++scanned;
    }
    EXPECT_FALSE(game().world.exists<objHotspotGlow>()) << "something still glints in " << nameOf(room.room);
    for (const Exit* exit : game().world.all<Exit>()) arrivals.push_back(exit->destinations().front());
  }
  // Guards the loops above, which would pass without a word if a room listed fewer items.
  EXPECT_EQ(scanned, 23);

  for (const Arrival& arrival : arrivals) {
    // These two are scenes that lead back to the office, with no floor to stand on.
    if (arrival.room == "cutCav1voziTerminal"_room || arrival.room == "cutCav1bigScreen02"_room) continue;
    standIn(arrival);
    // Resolved after standIn, so that a named arrival is looked up in the room it belongs to.
    EXPECT_FALSE(blockedAt(game(), arrival.resolve(game()).point)) << nameOf(arrival.room);
  }
}

TEST_F(Mine, AGameResumedInTheLobbyIsRemindedAndCanGoDown) {
  progress().set("cav_cutBigScreen02"_key);
  // Both loading fields are set before the room is entered, as the reminder is among its opening
  // pages.
  state().gameLoaded = GameLoaded::resuming;
  state().checkSave = Checkpoint::midMission;
  standIn({"cav1admin"_room, {160, 173}});
  EXPECT_EQ(listen(), cells(*this, "obj_load_trCaves1"_txt, {{1, 0}, {1, 1}}));
  EXPECT_TRUE(playing("sndBGMcaves1"_snd));
  press(rt::keyOf('H'));
  EXPECT_EQ(listen(), text("obj_help_trCaves1"_txt, {1, 1}));
  follow({"cav1sort"_room});
}

}  // namespace
}  // namespace vq::test
