/*
 * Plays a comms hub mission in which the passwords for two doors are worked out from clues found
 * in the rooms, not taken from a table. The fixture's helpers go through doors one at a time and
 * answer questions with square, so a climb is written as a list of rooms. The first test runs the
 * whole mission and ends at the mission selection. The others enter single rooms to check how
 * earlier finds change what is said and when a door is ready for its password.
 */
#include <gmock/gmock.h>

#include <cctype>

#include "game/player/exit.h"
#include "game/story/missions.h"
#include "game/terminal/key_entry.h"
#include "game/world/home/hotspots.h"
#include "support/explorer.h"

namespace vq::test {
namespace {

using enum Choice;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr Mission hub{Site::comms, 2};

/// A player who climbs the hub on foot, and hears Tally out on the way.
class Hub : public testing::Test, protected Explorer {
 protected:
  Hub() : Explorer(hub, Area::comms, 11) { answers = {square, square}; }

  // Hides the inherited listen, so a bare call in these tests has two answers at hand. A set of
  // pages with a question in it would not get through without one.
  Pages listen() { return Explorer::listen({square, square}); }

  // Reads what the door says but does not wait for a new room, so it serves both for doors that
  // refuse and for doors that open.
  Pages tryDoor(Room room) {
    reach(doorTo(room));
    press(xKey);
    return readOn(*this, {square});
  }

  // Each room must have a door to the next one in the list. The wait for arrival comes before the
  // next door is looked up, because doorTo searches the current room.
  void go(std::initializer_list<Room> rooms) {
    for (const Room room : rooms) {
      tryDoor(room);
      arriveIn(room);
    }
  }

  /// Answers a door's question, and types the word at its keyboard.
  void typeAt(Room room, const std::string& word) {
    tryDoor(room);
    // A failed ASSERT leaves this helper but not the test, which then goes on in the old room.
    ASSERT_GE(runUntil([this] { return game().world.exists<objTermKeyEntry>(); }), 0);
    for (const char key : word + "\r") press(rt::keyOf(key));
    arriveIn(room);
  }

  /// The first word that a page spells in capitals.
  static std::string capitals(const std::string& page) {
    std::string word;
    for (const char c : page) {
      // The character functions are defined for unsigned char values, so a plain char, which can
      // be negative, is converted first.
      if (std::isupper(static_cast<unsigned char>(c)))
        word += c;
      else if (word.size() > 2)
        return word;
      else
        word.clear();
    }
    // Reached when the page ends in capitals, or has no run of three or more. A short run at the
    // very end is returned as it is, and a page without one gives an empty string.
    return word;
  }
};

TEST_F(Hub, TheHubIsClimbedByItsOwnCluesAndLeftOnceSheIsFound) {
  blank("missionSelect"_room);
  standIn(content.missions.at(hub).start);
  run(60_frames);
  EXPECT_EQ(listen(), cells(*this, "obj_com3_tr1"_txt, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
  EXPECT_EQ(state().checkPoint, Checkpoint::missionStart);

  go({"comms3D1"_room});
  EXPECT_EQ(listen(), cells(*this, "obj_com3_tr7"_txt, {{1, 0}}));
  EXPECT_TRUE(playing("sndBGMcomms3"_snd));
  EXPECT_EQ(tryDoor("comms3start"_room), cells(*this, "txt_com3_dr0e_lck1"_txt, {{0, 0}}));
  go({"comms3D1right"_room});
  // Without the energy tool the hatch answers with cell {1, 0} and the player stays outside. After
  // the tool is taken, the same call gives {1, 1} and leads in.
  EXPECT_EQ(tryDoor("comms3Dbase01"_room), cells(*this, "obj_com3_hatch1"_txt, {{1, 0}}));
  EXPECT_EQ(game().room(), "comms3D1right"_room);

  go({"comms3D1"_room, "comms3D2"_room});
  go({"comms3D3right"_room});
  EXPECT_THAT(listen(), ElementsAre(cell("obj_com2_tr4"_txt, 1, 0)));
  EXPECT_THAT(scan("com3_term02"_key), SizeIs(6)) << "two blocks, each with its question";
  press(rt::keyOf('H'));
  EXPECT_EQ(listen(), cells(*this, "obj_help_trComms3"_txt, {{1, 1}}));
  reach(thing("com3_energyTool1"_key));
  press(xKey);
  EXPECT_EQ(listen(), cells(*this, "obj_com3_energyTool1"_txt, {{1, 0}}));
  arriveIn("cutTakeItem"_room);
  arriveIn("comms3D3right"_room);
  EXPECT_TRUE(progress().done("com3_energyTool1"_key));

  go({"comms3D4right"_room});
  EXPECT_EQ(tryDoor("comms3D4"_room), cells(*this, "txt_com3_dr4Fr_lck0"_txt, {{0, 0}}));

  go({"comms3D3right"_room, "comms3D2"_room, "comms3D1"_room, "comms3D1right"_room});
  EXPECT_EQ(tryDoor("comms3Dbase01"_room), cells(*this, "obj_com3_hatch1"_txt, {{1, 1}}));
  arriveIn("comms3Dbase01"_room);
  EXPECT_THAT(listen(), SizeIs(5)) << "three pages, the reply to its question and the last";
  // The word is read off the page and compared with the passcode, then typed as it was read. This
  // shows that the clue alone is enough to open the door.
  const std::string rock = capitals(scan("com3_map01"_key).back());
  EXPECT_EQ(rock, game().passcodes.com3pass01);

  go({"comms3D1right"_room});
  EXPECT_TRUE(game().world.exists<Exit>());
  go({"comms3D1"_room, "comms3D2"_room, "comms3D3right"_room});
  go({"comms3D4right"_room});
  EXPECT_TRUE(progress().done("com3_tr6"_key)) << "heard at the foot of the ladder";
  typeAt("comms3D4"_room, rock);
  EXPECT_EQ(state().checkPoint, Checkpoint::midMission);

  EXPECT_THAT(scan("com3_binder01"_key).back(), HasSubstr("dedication"));
  const std::string dedication = scan("com3_desk"_key).back();
  // The 4 skips "For " itself, and the name runs to the next space or comma. "For Somebody, with
  // love" gives "Somebody", which is typed in capitals.
  const auto start = dedication.find("For ") + 4;
  std::string name = dedication.substr(start, dedication.find_first_of(" ,", start) - start);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  go({"comms3D5"_room});
  typeAt("comms3D5right"_room, name);

  scan("com3_radoveBody"_key);
  arriveIn("cutComms3end1"_room);
  EXPECT_EQ(listen(), cells(*this, "obj_com3_cutRadoveBody"_txt, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
  arriveIn("comms3D5right"_room);
  EXPECT_EQ(listen(), cells(*this, "obj_com3_trDone"_txt, {{1, 0}, {1, 1}}));
  EXPECT_TRUE(progress().done("com3_trDone"_key));
  EXPECT_EQ(state().bodyCount, 1);

  go({"comms3D5"_room, "comms3D4"_room, "comms3D4right"_room, "comms3D3right"_room, "comms3D2"_room,
      "comms3D1"_room});
  // The same door refused on the way in. It opens now that the closing dialogue has been heard.
  go({"comms3start"_room});
  EXPECT_EQ(listen(), cells(*this, "obj_com3_trOut"_txt, {{1, 0}, {1, 1}}));
  run(150_frames);
  EXPECT_FALSE(playing("sndBGMcomms3"_snd));
  EXPECT_EQ(state().checkPoint, Checkpoint::missionDone);
  EXPECT_FALSE(game().world.exists<Exit>());

  // The player is put down at the saved checkpoint, to show that the mission selection can be
  // reached from where a resumed game would begin.
  standIn(state().whichCheck);
  reach(*game().world.find<objMissionSelect>());
  press(xKey);
  arriveIn("missionSelect"_room);
}

TEST_F(Hub, TheFirstChapterFoundOfTheLastThreeIntroducesTheBook) {
  standIn({"comms3D5right"_room, "door"});
  // No chapter has been found yet, so this one brings the introduction with it. The chapter
  // scanned next starts directly with its own first cell.
  const Pages last = scan("com3_pages6"_key);
  EXPECT_THAT(last, SizeIs(12));
  EXPECT_EQ(last[1], cell("obj_com3_pages6"_txt, 1, 2));
  EXPECT_EQ(progress()["pagesFound"_key], 1);

  standIn({"comms3D2"_room, "lift"});
  const Pages fifth = scan("com3_pages5"_key);
  EXPECT_THAT(fifth, SizeIs(10));
  EXPECT_EQ(fifth.front(), cell("obj_com3_pages5"_txt, 1, 0));
  EXPECT_EQ(progress()["pagesFound"_key], 2);

  standIn({"comms3D2"_room, "lift"});
  EXPECT_THROW(thing("com3_rubble01"_key), std::out_of_range) << "the drone cleared the heap for the pages";
}

TEST_F(Hub, TheHeapSaysWhetherItsCableIsLive) {
  for (const bool wired : {false, true}) {
    // The heap is made unread again for each pass. With the terminal key at 1 the second page is
    // cell {1, 2}, and with 0 it is {1, 1}.
    progress().set("com3_rubble01"_key, 0);
    progress().set("com3_term01"_key, wired ? 1 : 0);
    standIn({"comms3D2"_room, "lift"});
    EXPECT_THAT(scan("com3_rubble01"_key), ElementsAre(cell("obj_com3_rubble01"_txt, 1, 0),
                                                       cell("obj_com3_rubble01"_txt, 1, wired ? 2 : 1)));
  }
}

TEST_F(Hub, AClueReadiesItsDoorFromTheNextVisitOn) {
  const struct {
    Arrival at;
    Key clue;
    Room door;
    TextName hint;
    TextName prompt;
  } doors[] = {{{"comms3D4right"_room, "ladder"},
                "com3_map01"_key,
                "comms3D4"_room,
                "txt_com3_dr4Fr_lck0"_txt,
                "txt_com3_dr4Fr_lck1"_txt},
               {{"comms3D5"_room, "ladder"},
                "com3_binder01"_key,
                "comms3D5right"_room,
                "txt_com3_dr5Fr_lck0"_txt,
                "txt_dr_pw"_txt}};
  for (const auto& each : doors) {
    standIn(each.at);
    // The clue is set after the room has been entered, and this order is the point of the test:
    // the door still gives its hint. Only after the room is entered again does it ask for the word
    // and bring up the keyboard.
    progress().set(each.clue);
    EXPECT_EQ(tryDoor(each.door), cells(*this, each.hint, {{0, 0}}));
    standIn(each.at);
    EXPECT_THAT(tryDoor(each.door), ElementsAre(cell(each.prompt, 0, 0)));
    EXPECT_GE(runUntil([this] { return game().world.exists<objTermKeyEntry>(); }), 0);
  }
}

}  // namespace
}  // namespace vq::test
