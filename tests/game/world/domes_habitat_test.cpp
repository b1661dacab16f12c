/*
 * Plays the habitat mission, in which each locked door needs a code put together from halves found
 * in rooms already open. The fixture keeps three ways to treat a door apart: go passes through,
 * knock hears it and stays, and enter answers yes, types a code and passes. Codes are taken from
 * the game's passcodes and looked for in the pages that scan returns, so clue, code and door are
 * checked against each other. The later tests set progress by hand to try other orders of reading.
 */
#include <gmock/gmock.h>

#include "game/core/scenery.h"
#include "game/player/exit.h"
#include "game/player/player.h"
#include "game/story/missions.h"
#include "game/terminal/key_entry.h"
#include "game/world/home/hotspots.h"
#include "support/explorer.h"

namespace vq::test {
namespace {

using enum Choice;
using testing::HasSubstr;
using testing::SizeIs;

constexpr Mission habitat{Site::domes, 2};
constexpr Room hub = "agro3hub"_room;
constexpr Room westHall = "agro3left"_room;
constexpr Room eastHall = "agro3right"_room;

/// A player in the habitat dome on day 13, who listens to Tally on the way.
class HabitatDome : public testing::Test, protected Explorer {
 protected:
  HabitatDome() : Explorer(habitat, Area::domes, 13) { state().whichAct = stormAct + 1; }

  /// A press straight after a text has closed goes unheard.
  void settle() { run(20_ticks); }

  void go(std::initializer_list<Room> rooms) {
    for (const Room room : rooms) {
      reach(doorTo(room));
      // The wait belongs between the walk and the press: a remark heard on the way may have closed
      // just before.
      settle();
      press(xKey);
      arriveIn(room);
    }
  }

  /// What a door says to a press, without going through it.
  Pages knock(Room room) {
    reach(doorTo(room));
    settle();
    press(xKey);
    // Circle is the answer given if the door asks something, so the player stays on this side.
    return listen({circle});
  }

  /// Says yes to a coded door's question, types the code and goes through. Returns what it said first.
  Pages enter(Room room, const std::string& code) {
    reach(doorTo(room));
    settle();
    press(xKey);
    const Pages said = listen({square});
    // This is an EXPECT and not an ASSERT because the method returns pages. The digits must wait
    // for the keypad, or they would go nowhere.
    EXPECT_GE(runUntil([this] { return game().world.exists<objTermKeyEntry>(); }, 60_frames), 0);
    for (const char digit : code) press(rt::keyOf(digit));
    // The menu key confirms the code, and only then does the arrival follow.
    press(menuKey);
    arriveIn(room);
    return said;
  }

  std::string page(TextName table, int row, int column) { return cell(table, row, column); }
  int openKeypads() {
    int open = 0;
    for (const objParAnim* pad : game().world.all<objParAnim>())
      open += pad->sprite == "sprAgr3keypadOpen"_spr;
    return open;
  }
  // The position is returned by value, so a test can keep it while the player is taken to another
  // room.
  Vec standing() { return game().world.find<objPlayer>()->position; }
};

// Puts a scan's pages into one string, so that a code can be looked for without knowing which page
// holds it. Each page ends in a newline: "a" and "b" give "a\nb\n".
std::string joined(const Pages& pages) {
  std::string all;
  for (const std::string& page : pages) all += page + "\n";
  return all;
}

TEST_F(HabitatDome, EachCodeIsSpelledOutBeforeItsDoorAndTheLastDoorLeadsToWhatSheGrew) {
  const Passcodes& codes = game().passcodes;
  blank("missionSelect"_room);
  standIn(content.missions.at(habitat).start);
  EXPECT_EQ(listen(), text("obj_agr3_tr1"_txt, {{1, 0}, {1, 1}}));
  go({hub});
  EXPECT_EQ(listen(), text("obj_agr3_tr2"_txt, {{1, 0}, {1, 1}}));
  EXPECT_EQ(knock("agro3start"_room), text("txt_agr3_dr0_lck"_txt, {{0, 0}}));
  EXPECT_EQ(knock("agro302"_room), text("txt_agr3_dr2_lck0"_txt, {{0, 0}}));

  // One half of the default code is not enough: the doors wait for both.
  EXPECT_THAT(joined(scan("agr3_package"_key)), HasSubstr(codes.agPass01b));
  go({westHall});
  // With one half known, both doors of the west hall still give their first refusal.
  EXPECT_EQ(knock("agro301"_room), text("txt_agr3_dr1_lck0"_txt, {{0, 0}}));
  EXPECT_EQ(knock("agro304"_room), text("txt_agr3_dr4_lck0"_txt, {{0, 0}}));
  go({hub, "agro305"_room});
  EXPECT_THAT(joined(scan("agr3_choreChart"_key)), HasSubstr(codes.agPass01a));
  // The halves join in the order b, a: the package's half comes first and the chore chart's
  // second, the order in which they are found here.
  EXPECT_EQ(codes.zizadePass, codes.agPass01b + codes.agPass01a);

  go({hub, westHall});
  EXPECT_EQ(enter("agro301"_room, codes.zizadePass).front(), page("txt_agr3_dr1_lck1"_txt, 0, 0));
  EXPECT_EQ(listen(), text("obj_agr3_tr6"_txt, {{1, 0}}));
  EXPECT_THAT(joined(scan("agr3_zizadeNotes02"_key)), HasSubstr(codes.agPass02a));
  go({westHall});
  EXPECT_EQ(listen(), text("obj_agr3_tr8"_txt, {{1, 0}}));
  // Of the two coded doors in this hall just agro301 has been opened, so one pad shows open.
  EXPECT_EQ(openKeypads(), 1);
  // Half of the next code is known by now. The checkpoint comes after the other half, from the
  // board game, on returning to the east hall.
  EXPECT_NE(state().checkPoint, Checkpoint::midMission);

  // The other default door now says that it is the same code.
  go({hub, eastHall});
  EXPECT_EQ(enter("agro303"_room, codes.zeduPass).front(), page("txt_agr3_dr1_lck2"_txt, 0, 0));
  EXPECT_EQ(listen(), text("obj_agr3_tr7"_txt, {{1, 0}}));
  EXPECT_THAT(joined(scan("agr3_zeduGame"_key)), HasSubstr(codes.agPass02b));
  go({eastHall});
  EXPECT_EQ(state().checkPoint, Checkpoint::midMission);

  go({hub, westHall});
  EXPECT_EQ(enter("agro304"_room, codes.davaPass).front(), page("txt_agr3_dr4_lck1"_txt, 0, 0));
  const std::string tags = joined(scan("agr3_davaDodudozBody"_key));
  EXPECT_THAT(tags, HasSubstr(codes.agPass03a));
  EXPECT_THAT(tags, HasSubstr(codes.agPass03b));
  // The body's own text also gives the first two characters of the code, which ties the order of
  // the halves to a clue that the player can read.
  EXPECT_THAT(page("obj_agr3_davaDodudozBody"_txt, 0, 3), HasSubstr(codes.rizoduPass.substr(0, 2)));
  EXPECT_EQ(state().bodyCount, 1);

  go({westHall, hub});
  EXPECT_EQ(enter("agro302"_room, codes.rizoduPass).front(), page("txt_agr3_dr2_lck1"_txt, 0, 0));
  EXPECT_EQ(scan("agr3_rizoduPlant"_key), text("obj_agr3_rizoduPlant"_txt, {{1, 0}, {1, 1}, {1, 2}}));
  // The plant alone does not end the mission; the body has to be read as well.
  EXPECT_FALSE(progress().done("agr3_trDone"_key));

  // Her body fades into Tally's two pages, and back to the spot where we stood.
  scan("agr3_rizoduBody"_key);
  // The spot is noted before the scene takes the player away, to be compared after the return.
  const Vec stood = standing();
  arriveIn("cutAgro3rizoduBody"_room);
  EXPECT_EQ(listen(), text("obj_agr3_cutRizoduBody"_txt, {{1, 0}, {1, 1}}));
  arriveIn("agro302"_room);
  EXPECT_EQ(standing(), stood);
  EXPECT_EQ(listen(), text("obj_agr3_trDone"_txt, {{1, 0}, {1, 1}}));
  EXPECT_TRUE(progress().done("agr3_trDone"_key));
  // The two bodies are agr3_davaDodudozBody and agr3_rizoduBody.
  EXPECT_EQ(state().bodyCount, 2);

  go({hub, "agro3start"_room});
  EXPECT_EQ(state().checkPoint, Checkpoint::missionDone);
  // At mission's end the start room has no door to the hub any more, and asking for one throws.
  EXPECT_THROW(doorTo(hub), std::out_of_range);
}

// Here the body is read before the plant, the reverse of the full run. The plant then goes on with
// columns 3 and 4 in place of 1 and 2, and it is the plant that sets off the closing talk.
TEST_F(HabitatDome, TheLentilSaysMoreOnceHerBodyIsReadAndEitherOrderEndsTheMission) {
  for (const Key key : {"agr3_dr2"_key, "agr3_davaDodudozBody"_key, "agr3_tr1"_key, "agr3_tr2"_key})
    progress().set(key);
  standIn({"agro302"_room, {272, 160}});
  scan("agr3_rizoduBody"_key);
  arriveIn("cutAgro3rizoduBody"_room);
  listen();
  arriveIn("agro302"_room);
  EXPECT_FALSE(progress().done("agr3_trDone"_key));
  EXPECT_EQ(scan("agr3_rizoduPlant"_key), text("obj_agr3_rizoduPlant"_txt, {{1, 0}, {1, 3}, {1, 4}}));
  EXPECT_EQ(listen(), text("obj_agr3_trDone"_txt, {{1, 0}, {1, 1}}));
  EXPECT_TRUE(progress().done("agr3_trDone"_key));
}

TEST_F(HabitatDome, TheFoodProcessorSpeaksOfColonyBOnlyOnceTheHousingHasBeenSynced) {
  for (const bool synced : {false, true}) {
    // The progress is put back to 0 on each pass, so that the second scan counts as a first one
    // and the mission state is the one thing that differs.
    progress().set("agr3_foodProc"_key, 0);
    state().missions[{Site::colonyB, 2}] = synced ? MissionState::synced : MissionState::notStarted;
    standIn({"agro305"_room, {160, 150}});
    EXPECT_EQ(scan("agr3_foodProc"_key), synced ? text("obj_agr3_foodProc"_txt, {{1, 0}, {1, 1}})
                                                : text("obj_agr3_foodProc"_txt, {{1, 0}}));
  }
}

TEST_F(HabitatDome, TheBoardGamePutsDavasCodeTogetherOnlyOnceZizadesNotesAreRead) {
  for (const bool notesRead : {false, true}) {
    progress().set("agr3_zeduGame"_key, 0);
    progress().set("agr3_zizadeNotes02"_key, notesRead ? 1 : 0);
    standIn({"agro303"_room, "to-hall"});
    const Pages first = scan("agr3_zeduGame"_key);
    EXPECT_EQ(first, notesRead ? text("obj_agr3_zeduGame"_txt, {{1, 0}, {1, 1}, {1, 2}})
                               : text("obj_agr3_zeduGame"_txt, {{1, 0}, {1, 1}}));
    // The half found in agr3_zizadeNotes02 must appear in the game's pages exactly when those
    // notes were read, so an unread clue is not given away.
    EXPECT_EQ(joined(first).find(game().passcodes.agPass02a) != std::string::npos, notesRead);
  }
}

}  // namespace
}  // namespace vq::test
