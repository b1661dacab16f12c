/*
 * Plays one colony B mission by steering the running game as a player would and comparing the
 * pages it shows with the game's own texts. A usual step walks to a target, presses a key, listens
 * for the pages and, where the action opens a scene, waits for each room in turn. Progress, game
 * state and the current room live in the stage inherited from Explorer, so within a test each step
 * starts from what the one before left. The long test goes from landing to take-off; the others
 * set progress keys by hand and enter a later room directly. The last one also starts a second
 * game from the files that the first has saved.
 */
#include <gmock/gmock.h>

#include "game/dialogue/scan_item.h"
#include "game/player/exit.h"
#include "game/player/floor.h"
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

constexpr Mission housing{Site::colonyB, 2};

class Housing : public testing::Test, protected Explorer {
 protected:
  Housing() : Explorer(housing, Area::colonyB, 14) {}

  // The tests call this before standIn, so that the room is entered with these keys already set.
  // It marks progress without playing the scenes that would normally do so.
  void record(std::initializer_list<Key> keys) {
    for (const Key key : keys) progress().set(key);
  }

  // A failed walk is reported but does not stop the helper, so the key is still pressed and the
  // pages may come from elsewhere. When several checks fail together, the one that names the
  // target is the first to look at.
  Pages use(const Interactable& target, const std::vector<Choice>& answers = {}) {
    EXPECT_TRUE(walkTo(*this, target)) << target.name();
    press(xKey);
    return listen(answers);
  }

  Pages scan(Key key, const std::vector<Choice>& answers = {}) {
    EXPECT_TRUE(walkTo(*this, thing(key))) << key.name();
    return scanHere(*this, answers);
  }

  /// Reads a bed, and gives the room number that it names.
  std::string roomOn(Key bed) {
    const Pages pages = scan(bed);
    EXPECT_THAT(pages, SizeIs(1));
    const std::size_t at = pages.front().find("ROOM ");
    // "ROOM " is five characters long, so a page with "ROOM 4" gives "4". One character is taken,
    // so this holds for single-digit rooms. A page without the word gives "?", which then shows up
    // in the joined code.
    return at == std::string::npos ? "?" : pages.front().substr(at + 5, 1);
  }

  // Gives the first page that a door answers with, or an empty string if it stays silent, so a
  // test can also check that a door has nothing to say.
  std::string refusal(Room room) {
    const Pages pages = use(doorTo(room));
    return pages.empty() ? "" : pages.front();
  }

  /// Uses the terminal, reads one topic and leaves it from the menu that follows.
  Pages readTerminal(Choice topic, Room back) {
    pushDoorTo("cutColB3terminal02"_room);
    arriveIn("cutColB3terminal02"_room);
    listen({topic});
    // slotOf turns the answer into an index, so the order of this array must match the order of
    // the menu: square opens the first topic, triangle the second and circle the third.
    const Room topics[] = {"cutColB3terminal02a"_room, "cutColB3terminal02b"_room,
                           "cutColB3terminal02c"_room};
    arriveIn(topics[slotOf(topic)]);
    const Pages pages = listen();
    // The menu that follows a topic is not named here; the room the game is in once the pages end
    // is taken for it. After the second topic that is cutColB3terminal02_menu02. Circle leaves
    // from there, while square would open another topic.
    arriveIn(game().room());
    listen({circle});
    arriveIn(back);
    return pages;
  }
};

TEST_F(Housing, TheMissionIsPlayedFromLandingToTakeOff) {
  record({"clb2_cutRecepSwitch"_key});
  standIn(content.missions.at(housing).start);
  EXPECT_THAT(listen(), SizeIs(4));
  follow({"colB3hallAsouth"_room});
  EXPECT_THAT(listen(), SizeIs(2));
  EXPECT_EQ(refusal("colB3hallA"_room), game().texts["txt_clb3_drHA_lck1"_txt]);
  EXPECT_EQ(refusal("colB3start"_room), game().texts["txt_clb3_lck1"_txt]);
  const Pages rota = scan("clb3_messScreen"_key);
  ASSERT_THAT(rota, SizeIs(3));
  EXPECT_THAT(rota.front(), HasSubstr("MILADA, ELAZAR, SARABJIT, KAYLEE, MINGAN"));
  EXPECT_EQ(thing("clb3_messScreen"_key).name(), cell("obj_clb3_messScreen"_txt, 0, 0));
  EXPECT_THAT(use(thing("clb3_messScreen"_key)), SizeIs(3));

  follow({"colB3hallA"_room});
  EXPECT_THAT(listen(), SizeIs(1));
  // Until the terminal has been read, these four doors refuse with the same text. Once
  // readTerminal has returned, the player walks through one of them, to colB3room01.
  for (const Room room : {"colB3hallAsouth"_room, "colB3hallB"_room, "colB3room01"_room, "colB3room02"_room})
    EXPECT_EQ(refusal(room), game().texts["txt_clb3_lck3"_txt]) << nameOf(room);
  EXPECT_EQ(doorTo("cutColB3terminal02"_room).name(), game().texts["txt_clb3_drTrm1"_txt]);
  EXPECT_THAT(readTerminal(square, "colB3hallA"_room), SizeIs(7));
  EXPECT_TRUE(progress().done("clb3_terminal02"_key));
  EXPECT_FALSE(progress().touched("clb3_cutTerminal02"_key));

  // The five on the rota, by the rooms that their beds give.
  follow({"colB3room01"_room});
  const std::string kaylee = roomOn("clb3_bedKaylee"_key);
  follow({"colB3hallA"_room, "colB3room02"_room});
  const std::string elazar = roomOn("clb3_bedElazar"_key);
  follow({"colB3hallA"_room, "colB3hallB"_room});
  const std::string mingan = roomOn("clb3_bedMingan"_key);
  // This bed is not one of the five on the rota, so its number is checked but stays out of the
  // code.
  EXPECT_EQ(roomOn("clb3_taoBed"_key), "4");
  // The player already stands in colB3hallB, so this door leads back to the room it is in, and
  // using it must give no page.
  EXPECT_THAT(refusal("colB3hallB"_room), testing::IsEmpty());
  follow({"colB3hallC"_room, "colB3room05"_room});
  const std::string milada = roomOn("clb3_bedMilada"_key);
  follow({"colB3hallC"_room, "colB3hallD"_room});
  // The digits follow the order of names on the rota, not the order in which the beds were
  // visited. The bed for the third digit is read inside this expression, so the player must be in
  // colB3hallD by now.
  const std::string code = milada + elazar + roomOn("clb3_bedSarabjit"_key) + kaylee + mingan;
  EXPECT_EQ(code, game().passcodes.clb3pass01);

  follow({"colB3hallC"_room, "colB3hallB"_room, "colB3hallA"_room, "colB3hallAsouth"_room});
  use(doorTo("colB3mess"_room), {square});
  // The keyboard comes up some time after the question is answered, so typing waits for its object
  // to exist. The closing "\r" enters the code.
  ASSERT_GE(runUntil([this] { return game().world.exists<objTermKeyEntry>(); }), 0);
  for (const char key : code + "\r") press(rt::keyOf(key));
  arriveIn("colB3mess"_room);
  EXPECT_THAT(listen(), SizeIs(2));
  EXPECT_EQ(state().checkPoint, Checkpoint::midMission);
  // This door refuses twice for different reasons: with lck1 on arrival, and with lck2 once the
  // food processor's scene has been played.
  EXPECT_EQ(refusal("colB3hallAsouth"_room), game().texts["txt_clb3_lck1"_txt]);
  EXPECT_THAT(scan("clb3_foodProc"_key), SizeIs(4));
  run(20_ticks);
  pushDoorTo("cutColB3foodProc"_room);
  arriveIn("cutColB3foodProc"_room);
  EXPECT_THAT(listen(), SizeIs(1));
  arriveIn("colB3mess"_room);
  EXPECT_THAT(listen({square}), SizeIs(6));
  EXPECT_EQ(refusal("colB3hallAsouth"_room), game().texts["txt_clb3_lck2"_txt]);

  follow({"colB3passage"_room});
  EXPECT_EQ(refusal("colB3mess"_room), game().texts["txt_clb3_lck4"_txt]);
  walkTo(*this, doorTo("colB3ship"_room));
  EXPECT_THAT(listen({square}), SizeIs(2));
  follow({"colB3ship"_room});
  EXPECT_THAT(scan("clb3_schem04"_key), SizeIs(4));
  // The count is compared with its value before the scan, so the check does not depend on how many
  // bodies the stage starts with.
  const int bodies = state().bodyCount;
  scan("clb3_voveraBody"_key);
  EXPECT_EQ(state().bodyCount, bodies + 1);
  arriveIn("cutColB3voveraBody"_room);
  EXPECT_THAT(listen(), SizeIs(2));
  arriveIn("cutColB3voveraBody2"_room);
  EXPECT_THAT(listen(), ElementsAre(cell("obj_clb3_cutVoveraBody2"_txt, 1, 0),
                                    cell("obj_clb3_cutVoveraBody2"_txt, 1, 1)));
  arriveIn("cutColB3voveraBody3"_room);
  EXPECT_THAT(listen(), SizeIs(6));
  arriveIn("colB3ship"_room);
  EXPECT_THAT(listen(), ElementsAre(cell("obj_clb3_trDone"_txt, 1, 0)));
  EXPECT_TRUE(progress().done("clb3_cutVoveraBody3"_key));

  follow({"colB3passage"_room, "colB3mess"_room, "colB3hallAsouth"_room});
  EXPECT_EQ(refusal("colB3hallA"_room), game().texts["txt_clb3_drHA_lck2"_txt]);
  EXPECT_FALSE(game().mixer.playing("sndBGMcolB3"_snd));
  follow({"colB3start"_room});
  EXPECT_THAT(listen({square}), SizeIs(2));
  EXPECT_EQ(state().checkPoint, Checkpoint::missionDone);
  // doorTo throws when the room has no door to the place asked for, so this checks that the way
  // back in is gone, not that it is locked.
  EXPECT_THROW(doorTo("colB3hallAsouth"_room), std::out_of_range);
  EXPECT_TRUE(walkTo(*this, *game().world.find<objMissionSelect>()));
}

TEST_F(Housing, TheTerminalPlaysWholeOnEveryVisitAndLeavesFromAnyMenu) {
  record({"clb3_tr1"_key, "clb3_tr2"_key, "clb3_tr3"_key, "clb3_messScreen"_key});
  standIn({"colB3hallC"_room, {400, 150}});
  // The spot is measured once, before the first visit, and each visit must put the player back on
  // exactly that position.
  const Vec stood = [this] {
    EXPECT_TRUE(walkTo(*this, doorTo("cutColB3terminal02"_room)));
    return game().player->position;
  }();
  for (const Choice topic : {square, triangle, circle}) {
    const Pages pages = readTerminal(topic, "colB3hallC"_room);
    // Page counts by slot: square 7, triangle 3, circle 4. The lengths are the same on a later
    // visit, so a topic is not cut short because the terminal has been read before.
    const int lengths[] = {7, 3, 4};
    EXPECT_THAT(pages, SizeIs(lengths[slotOf(topic)]));
    EXPECT_EQ(game().player->position, stood);
    EXPECT_EQ(doorTo("cutColB3terminal02"_room).name(), game().texts["txt_clb3_drTrm2"_txt]);
  }
  // From a topic, the menu's first answer goes on to another topic, without leaving.
  pushDoorTo("cutColB3terminal02"_room);
  arriveIn("cutColB3terminal02"_room);
  listen({triangle});
  arriveIn("cutColB3terminal02b"_room);
  listen();
  arriveIn("cutColB3terminal02_menu02"_room);
  listen({square});
  arriveIn("cutColB3terminal02a"_room);
  EXPECT_THAT(listen(), SizeIs(7));
}

TEST_F(Housing, TheFindsReadByWhatIsAlreadyKnown) {
  record({"clb3_tr1"_key, "clb3_tr2"_key, "clb3_tr3"_key, "clb3_messScreen"_key, "clb3_terminal02"_key});
  standIn({"colB3hallC"_room, {400, 150}});
  // Found before the other toy, this one gives a single page. After clb3_childsToy01 has been
  // scanned in colB3hallA, using it gives two.
  EXPECT_THAT(scan("clb3_childToy02"_key), SizeIs(1));
  follow({"colB3hallB"_room, "colB3hallA"_room});
  scan("clb3_childsToy01"_key);
  follow({"colB3hallB"_room, "colB3hallC"_room});
  EXPECT_THAT(use(thing("clb3_childToy02"_key)), SizeIs(2));

  // The last drawing is told shorter once it makes three of his sheets, and the rota says where they are.
  for (const int found : {0, 2}) {
    SCOPED_TRACE(found);
    // Clearing the key lets the same drawing be found again on the next pass. With 0 drawings
    // before it there are 4 pages and the count becomes 1; with 2 before it there are 3 pages and
    // the count becomes 3.
    progress().set("clb3_schem04"_key, 0);
    progress().set("qtySchematics"_key, found);
    standIn({"colB3ship"_room, {100, 190}});
    EXPECT_THAT(scan("clb3_schem04"_key), SizeIs(found == 0 ? 4 : 3));
    EXPECT_EQ(progress()["qtySchematics"_key], found + 1);
  }
}

TEST_F(Housing, ASaveInTheMessHallResumesThereAsItWasLeft) {
  state().whichAct = 3;
  record({"clb3_tr1"_key, "clb3_tr2"_key, "clb3_tr3"_key, "clb3_tr4"_key, "clb3_messScreen"_key,
          "clb3_terminal02"_key, "clb3_drMess01"_key, "clb3_foodProc"_key});
  standIn({"colB3mess"_room, {143, 100}});
  // The test never asks for a save; entering the room at this stage of the mission writes one. Act
  // and progress are set before standIn so that the save can hold them.
  ASSERT_GE(runUntil([this] { return !store.files.empty(); }, 120_frames), 0);
  ASSERT_EQ(state().checkPoint, Checkpoint::midMission);

  Stage second(BuildTarget{}, store.files);
  ASSERT_GE(second.runUntilIn("titleNew"_room), 0);
  second.run(20_ticks);
  ASSERT_TRUE(second.shows("Continue"));
  second.press(menuKey);
  ASSERT_GE(second.runUntilIn("colB3mess"_room), 0);
  // The first game stood the player at {143, 100}, so the resumed game arrives at a point of its
  // own and not at that position.
  EXPECT_EQ(second.game().here().point, (Vec{144, 108}));
  EXPECT_EQ(second.state().whichDay, 14);
  EXPECT_EQ(second.state().missions[housing], MissionState::underWay);
  EXPECT_EQ(second.progress().triggerCheck(), progress().triggerCheck());
  // Right after loading, the player may not have control yet. The doors are looked at once pausing
  // is allowed and no scene holds the controls.
  ASSERT_GE(second.runUntil([&] { return second.state().canPause && !second.state().cc_control(); }), 0);
  // The counter is still the way on, and the way back still shut.
  const auto exitTo = [&](Room room) -> const Exit* {
    for (const Exit* exit : second.game().world.all<Exit>())
      for (const Arrival& to : exit->destinations())
        if (to.room == room) return exit;
    return nullptr;
  };
  ASSERT_NE(exitTo("cutColB3foodProc"_room), nullptr);
  EXPECT_EQ(exitTo("colB3passage"_room), nullptr);
  ASSERT_NE(exitTo("colB3hallAsouth"_room), nullptr);
  EXPECT_TRUE(exitTo("colB3hallAsouth"_room)->locked());
}

}  // namespace
}  // namespace vq::test
