/*
 * Plays the research dome's mission as a player does, by walking to doors and things, pressing and
 * reading, and checks what is said, which doors refuse and how far the mission has come. The first
 * test goes from landing to take-off in one run, so each of its steps rests on the progress made
 * by those before it and their order cannot be changed freely. The remaining tests write progress
 * and state directly and look at one rule at a time: the station's choice of result, the samples
 * that answer, the card, the way to the doors and the reach of things.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/dialogue/hotspot.h"
#include "game/dialogue/scan_item.h"
#include "game/player/exit.h"
#include "game/player/player.h"
#include "game/story/missions.h"
#include "game/world/domes/research/analyzer.h"
#include "game/world/home/hotspots.h"
#include "support/explorer.h"

namespace vq::test {
namespace {

using enum Choice;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Mission research{Site::domes, 1};

/// A player in the research dome on day 6, who listens to Tally on the way.
class ResearchDome : public testing::Test, protected Explorer {
 protected:
  // The act is set by hand once Explorer has been built, so it replaces whatever the base left
  // there.
  ResearchDome() : Explorer(research, Area::domes, 6) { state().whichAct = stormAct; }

  // This name hides the one in Explorer, so the call has to be qualified. Square is the one answer
  // given to a question on the way.
  Pages listen() { return Explorer::listen({square}); }

  // The door is looked up in the room that the player has just reached, so the rooms must be
  // listed in walking order, each with a door to the next. Waiting for the arrival comes before
  // the next lookup, which would otherwise search the room being left.
  void go(std::initializer_list<Room> rooms) {
    for (const Room room : rooms) {
      reach(doorTo(room));
      press(xKey);
      arriveIn(room);
    }
  }

  // The press is expected to bring up a text instead of a change of room. Nothing here checks that
  // the player stayed; the caller does so by comparing the pages.
  Pages refusal(Room room) {
    reach(doorTo(room));
    press(xKey);
    return listen();
  }

  /// Uses the station in the garden, and comes back to it with what it said.
  Pages analyse(Room result) {
    // The player must already be in the garden and the station must be usable there, since the
    // result of the search is dereferenced unchecked. Each use passes through one common scene
    // before the scene of its result, and the pages have to be read in the latter, before the
    // garden returns.
    reach(*game().world.find<objItemHotspot>());
    press(xKey);
    arriveIn("cutAgroAnalyzer1"_room);
    arriveIn(result);
    const Pages pages = readOn(*this);
    arriveIn("agro2garden"_room);
    return pages;
  }

  // Over the whole mission this runs 1, 4, 2, 5, 3, 6: the lower number of each pair while a
  // family is being gathered, the higher one once the station has analysed it.
  int stage() { return state().subQuests; }
};

TEST_F(ResearchDome, TheMissionIsPlayedFromLandingToTakeOff) {
  // Blanked before the start because the flight home ends there, and the test asks for no more
  // than the arrival.
  blank("missionSelect"_room);
  standIn(content.missions.at(research).start);
  EXPECT_THAT(listen(), SizeIs(3));
  go({"agro2decon"_room});
  // The doors stand in the wall only once the wash has run, and it runs on while Tally is talking.
  EXPECT_THAT(game().world.all<Exit>(), IsEmpty());
  run(200_ticks);
  EXPECT_THAT(game().world.all<Exit>(), IsEmpty());
  EXPECT_THAT(listen(), SizeIs(1));
  run(70_ticks);
  EXPECT_TRUE(progress().done("agr2_decon"_key));
  EXPECT_FALSE(playing("sndAgroDecontaminationChamber"_snd));
  // The way back to the landing place refuses from here on; the same door lets the player through
  // at the end, after the closing talk.
  EXPECT_EQ(refusal("agro2start"_room), text("txt_agr2_dr0_lck"_txt, {{0, 0}}));

  go({"agro2garden"_room});
  EXPECT_THAT(listen(), SizeIs(4));
  EXPECT_TRUE(playing("sndBGMagro2"_snd));
  // On the first visit there is no station to use, so analyse() may be called only after the
  // lobby's analyzer has been taken.
  EXPECT_FALSE(game().world.exists<objItemHotspot>());
  go({"agro2lobby"_room});
  EXPECT_THAT(listen(), SizeIs(1));
  EXPECT_EQ(refusal("agro202"_room), text("txt_agr2_dr_lck"_txt, {{0, 0}}));
  EXPECT_EQ(refusal("agro203"_room), text("txt_agr2_dr_lck"_txt, {{0, 0}}));
  // Before the notes are read the analyzer answers under this key with a single page. After them
  // it answers under agr2_analyzer with three, and the scene of taking an item follows.
  EXPECT_THAT(use("agr2_analyzer0"_key), SizeIs(1));
  press(rt::keyOf('H'));
  EXPECT_EQ(listen(), text("obj_help_trAgro2"_txt, {{1, 0}}));

  go({"agro201"_room});
  EXPECT_THAT(scan("agr2_researchNotes01"_key), SizeIs(7));
  go({"agro2lobby"_room});
  EXPECT_THAT(use("agr2_analyzer"_key), SizeIs(3));
  // Taking something plays a scene and comes back to the same room. Both arrivals must be waited
  // for before the next door is looked up.
  arriveIn("cutTakeItem"_room);
  arriveIn("agro2lobby"_room);
  go({"agro2garden"_room});
  EXPECT_THAT(analyse("cutAgroAnalyzer2"_room), SizeIs(3));
  EXPECT_EQ(stage(), 1);

  scan("agr2_bryophyte01"_key);
  scan("agr2_bryophyte02"_key);
  // Two mosses are one short of the three that are wanted, so the station gives its answer for an
  // unfinished set. The third is in agro201.
  EXPECT_EQ(analyse("cutAgroAnalyzer2_0"_room), text("obj_agr2_analyzer02_0"_txt, {{1, 0}}));
  go({"agro2lobby"_room, "agro201"_room});
  scan("agr2_bryophyte03"_key);
  go({"agro2lobby"_room, "agro2garden"_room});
  // The third moss was scanned in another room, so this remark is read on coming back to the
  // garden. The third fern and the last flowers are scanned in the garden itself, and their
  // remarks follow on the spot.
  EXPECT_EQ(listen(), text("obj_agr2_trQ1"_txt, {{1, 0}}));
  EXPECT_THAT(analyse("cutAgroAnalyzer2_1"_room), SizeIs(2));
  EXPECT_EQ(stage(), 4);
  EXPECT_EQ(state().checkPoint, Checkpoint::midMission);
  // With the north lab open and its notes unread, the station points to them.
  EXPECT_EQ(analyse("cutAgroAnalyzer2_0"_room), text("obj_agr2_analyzer02_0"_txt, {{1, 1}}));

  go({"agro2lobby"_room});
  // The first analysis opens agro202 but only changes the words with which agro203 refuses.
  EXPECT_EQ(refusal("agro203"_room), text("txt_agr2_dr_lck2"_txt, {{0, 0}}));
  go({"agro202"_room});
  scan("agr2_researchNotes02"_key);
  use("agr2_dataCard01"_key);
  arriveIn("cutTakeItem"_room);
  arriveIn("agro202"_room);
  go({"agro2lobby"_room});
  EXPECT_EQ(stage(), 2);
  scan("agr2_pteridophyte01"_key);
  scan("agr2_pteridophyte02"_key);
  go({"agro2garden"_room});
  EXPECT_EQ(listen(), text("obj_agr2_tr7"_txt, {{1, 0}}));
  scan("agr2_pteridophyte03"_key);
  EXPECT_EQ(listen(), text("obj_agr2_trQ2"_txt, {{1, 0}}));
  EXPECT_THAT(analyse("cutAgroAnalyzer2_2"_room), SizeIs(2));
  EXPECT_EQ(stage(), 5);

  go({"agro2lobby"_room, "agro203"_room});
  scan("agr2_researchNotes03"_key);
  const Pages zizade = scan("agr2_zizadeBody"_key);
  // Comparing the last page shows that the scan was read to its end, not just begun.
  EXPECT_EQ(zizade.back(), cell("obj_agr2_zizadeBody"_txt, 1, 7));
  EXPECT_EQ(state().bodyCount, 1);
  go({"agro2lobby"_room});
  EXPECT_EQ(stage(), 3);
  scan("agr2_angiosperm03"_key);
  go({"agro2garden"_room});
  EXPECT_EQ(listen(), text("obj_agr2_tr8"_txt, {{1, 0}}));
  scan("agr2_angiosperm01"_key);
  scan("agr2_angiosperm02"_key);
  EXPECT_EQ(listen(), text("obj_agr2_trQ3"_txt, {{1, 0}}));
  EXPECT_THAT(analyse("cutAgroAnalyzer2_3"_room), SizeIs(2));
  EXPECT_EQ(stage(), 6);
  EXPECT_THAT(listen(), SizeIs(3));
  EXPECT_TRUE(progress().done("agr2_trDone"_key));

  go({"agro2decon"_room, "agro2start"_room});
  EXPECT_EQ(state().checkPoint, Checkpoint::missionDone);
  // With the mission done the landing place has no door back into the dome, and doorTo throws when
  // it finds none.
  EXPECT_THROW(doorTo("agro2decon"_room), std::out_of_range);
  reach(*game().world.find<objMissionSelect>());
  press(xKey);
  arriveIn("missionSelect"_room);
}

// Asks the choosing function directly, with no walking, so that a row can describe progress which
// a played mission would not easily reach.
TEST_F(ResearchDome, TheStationChoosesItsResultByWhatHasBeenAnalysedAndCounted) {
  struct Case {
    std::vector<Key> done;
    int mosses, ferns, flowers;
    Room result;
  };
  // The rows climb one step at a time: the explanation, then mosses, ferns and flowers. With the
  // mosses analysed, two ferns still give cutAgroAnalyzer2_0 and a third gives cutAgroAnalyzer2_2.
  const Case cases[] = {
      {{}, 3, 0, 0, "cutAgroAnalyzer2"_room},  // The hunt is explained first, whatever is in hand.
      {{"agr2_analyzer2"_key}, 2, 0, 0, "cutAgroAnalyzer2_0"_room},
      {{"agr2_analyzer2"_key}, 3, 0, 0, "cutAgroAnalyzer2_1"_room},
      {{"agr2_analyzer2"_key}, 0, 3, 0, "cutAgroAnalyzer2_0"_room},  // Ferns count only after the mosses.
      {{"agr2_analyzer2"_key, "agr2_analyzer02_1"_key}, 3, 2, 0, "cutAgroAnalyzer2_0"_room},
      {{"agr2_analyzer2"_key, "agr2_analyzer02_1"_key}, 3, 3, 0, "cutAgroAnalyzer2_2"_room},
      {{"agr2_analyzer2"_key, "agr2_analyzer02_1"_key, "agr2_analyzer02_2"_key},
       3,
       3,
       3,
       "cutAgroAnalyzer2_3"_room},
  };
  for (const Case& c : cases) {
    // Progress is emptied for each row, or the keys of one case would carry over into the next.
    progress() = {};
    for (const Key key : c.done) progress().set(key);
    progress().set("qtyBryo"_key, c.mosses);
    progress().set("qtyPtero"_key, c.ferns);
    progress().set("qtyAngio"_key, c.flowers);
    EXPECT_EQ(research::analysis(game()), c.result) << nameOf(c.result);
  }
}

TEST_F(ResearchDome, SamplesAnswerOnlyWhileTheirFamilyIsAskedForAsTheRoomBegins) {
  // This key and stage 4 together are how the mission stands just after the mosses have been
  // analysed.
  progress().set("agr2_analyzer02_1"_key);
  state().subQuests = 4;
  standIn({"agro202"_room, "to-lobby"});
  standIn({"agro2lobby"_room, "to-north"});
  // Leaving the north lab asked for ferns; the lobby's ferns answer from this entry on.
  EXPECT_EQ(stage(), 2);
  // The cast is to a reference, so a thing of another kind throws and fails the test instead of
  // passing unnoticed.
  EXPECT_FALSE(dynamic_cast<const objScanItem&>(thing("agr2_pteridophyte01"_key)).disabled());
  EXPECT_TRUE(dynamic_cast<const objScanItem&>(thing("agr2_angiosperm03"_key)).disabled());
  scan("agr2_pteridophyte01"_key);
  EXPECT_EQ(progress()["qtyPtero"_key], 1);

  // A family asked for in the middle of a visit waits for the next one.
  state().subQuests = 3;
  // The room gets time to notice the new stage, so a sample that is still disabled shows that it
  // does not look again during a visit.
  run(30_frames);
  EXPECT_TRUE(dynamic_cast<const objScanItem&>(thing("agr2_angiosperm03"_key)).disabled());
  // Passing through the north lab a second time must not put the stage back from 3 to 2.
  standIn({"agro202"_room, "to-lobby"});
  standIn({"agro2lobby"_room, "to-north"});
  EXPECT_EQ(stage(), 3);
  EXPECT_FALSE(dynamic_cast<const objScanItem&>(thing("agr2_angiosperm03"_key)).disabled());
}

TEST_F(ResearchDome, TheSoilTerminalWantsTheCard) {
  standIn({"agro201"_room, "to-lobby"});
  EXPECT_EQ(use("agr2_terminal02"_key), text("obj_agr2_terminal02"_txt, {{1, 0}}));
  // The value is looked at after a pause for the talk to end. It is 2 when the terminal was used
  // without the card and 1 when it was used with it.
  run(20_ticks);
  EXPECT_EQ(progress()["agr2_terminal02"_key], 2);

  progress().set("agr2_dataCard01"_key);
  // The room is entered again after the card is given, and the terminal then bears its other name,
  // from column 1.
  standIn({"agro201"_room, "to-lobby"});
  EXPECT_EQ(thing("agr2_terminal02"_key).name(), cell("obj_agr2_terminal02"_txt, 0, 1));
  EXPECT_THAT(use("agr2_terminal02"_key), SizeIs(7));
  run(20_ticks);
  EXPECT_EQ(progress()["agr2_terminal02"_key], 1);
  EXPECT_EQ(use("agr2_terminal02"_key), text("obj_agr2_terminal02"_txt, {{1, 8}}));
}

TEST_F(ResearchDome, HoldingOneDirectionEndsAtTheDoor) {
  struct Walk {
    Destination from;
    rt::Key key;
    Room door;
  };
  const Walk walks[] = {{{"agro2start"_room, {240, 212}}, rt::Key::up, "agro2decon"_room},
                        {{"agro2decon"_room, {162, 132}}, rt::Key::up, "agro2garden"_room},
                        {{"agro2decon"_room, {162, 76}}, rt::Key::down, "agro2start"_room},
                        {{"agro2lobby"_room, {112, 186}}, rt::Key::left, "agro201"_room},
                        {{"agro202"_room, {162, 120}}, rt::Key::down, "agro2lobby"_room}};
  // Nobody reads pages during these walks, so the remarks on the way are marked as made
  // beforehand. With agr2_decon done there is also no wash to wait for before the doors stand in
  // the wall.
  for (const Key remark : {"agr2_tr1"_key, "agr2_tr2"_key, "agr2_tr9"_key, "agr2_decon"_key})
    progress().set(remark);
  for (const Walk& walk : walks) {
    standIn(walk.from);
    hold(walk.key);
    run(1500_frames);
    // Released before the next walk, which may go the opposite way.
    hold(walk.key, false);
    const auto leadsOn = [&](const Exit* exit) {
      // Locks play no part, since xKey is not pressed: it is enough that the player ends up
      // touching an exit whose first destination is the expected room.
      return game().player->overlaps(*exit) && exit->destinations().front().room == walk.door;
    };
    EXPECT_TRUE(std::ranges::any_of(game().world.all<Exit>(), leadsOn))
        << nameOf(walk.from.room) << " to " << nameOf(walk.door);
  }
}

TEST_F(ResearchDome, ThingsAnswerWhereThePlayerDoesNotHideThemOrHideBehindThem) {
  struct Case {
    Destination stand;
    Key thing;
    const char* where;
  };
  // Behind the foot of Zizade's chair she hides the player; over the bucket's foot the player hides it.
  const Case cases[] = {{{"agro203"_room, {214, 188}}, "agr2_zizadeBody"_key, "before Zizade's chair"},
                        {{"agro2garden"_room, {576, 194}}, "agr2_bryophyte01"_key, "beside the bucket"}};
  for (const Case& c : cases) {
    standIn(c.stand);
    // Overlap alone is checked; nothing is scanned, so the stage and the sample's family do not
    // matter here.
    EXPECT_TRUE(game().player->overlaps(thing(c.thing))) << c.where;
  }
}

}  // namespace
}  // namespace vq::test
