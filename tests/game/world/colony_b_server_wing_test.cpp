/*
 * Plays a third colony B mission from landing to take-off and then tests the layout of its rooms.
 * The playthrough follows a chain in which loose connections, electric panels, a data card and a
 * spanner each open the way to the next part. The helpers walk, press and read in one step, so a
 * check after them sees the game once the pages are over. The layout tests switch the power by
 * hand and ask which things the player can get to, and from where. The remaining tests change the
 * order of finds, or resume a game halfway.
 */
#include <gmock/gmock.h>

#include "game/player/exit.h"
#include "game/player/floor.h"
#include "game/story/missions.h"
#include "game/world/home/hotspots.h"
#include "support/explorer.h"

namespace vq::test {
namespace {

using enum Choice;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr Mission serverWing{Site::colonyB, 0};

class ServerWing : public testing::Test, protected Explorer {
 protected:
  ServerWing() : Explorer(serverWing, Area::colonyB, 3) {}

  void record(std::initializer_list<Key> keys) {
    for (const Key key : keys) progress().set(key);
  }

  // Asks for a way without walking it, so the player stays in place and a blocked target is a
  // plain false instead of a failed check.
  bool inReach(const Interactable& target) { return !wayTo(game(), target).empty(); }

  Pages scan(Key key) {
    EXPECT_TRUE(walkTo(*this, thing(key))) << key.name();
    const Pages pages = scanHere(*this);
    // While finds remain, some time passes before the next step. After the last one the helper
    // returns at once, and the caller listens for the closing dialogue.
    if (state().missionItems[serverWing] > 0) run(20_ticks);
    return pages;
  }

  Pages use(const Interactable& target, const std::vector<Choice>& answers = {}) {
    EXPECT_TRUE(walkTo(*this, target)) << target.name();
    press(xKey);
    return listen(answers);
  }

  // Square says yes to the question that the switch asks. Flipping is a toggle, so a second call
  // on the same key undoes the first.
  Pages flip(Key key) { return use(thing(key), {square}); }

  Pages take(Key key, const std::vector<Choice>& answers = {}) {
    const Room here = game().room();
    const Pages pages = use(thing(key), answers);
    arriveIn("cutTakeItem"_room);
    arriveIn(here);
    return pages;
  }
};

TEST_F(ServerWing, TheMissionIsPlayedFromLandingToTakeOff) {
  standIn(content.missions.at(serverWing).start);
  EXPECT_THAT(listen(), SizeIs(3));
  follow({"colB1entrance"_room});
  listen();
  for (const Room room : {"colBstart"_room, "colB1SC1"_room, "colB1SC2"_room})
    EXPECT_TRUE(doorTo(room).locked()) << nameOf(room);

  follow({"colB1WP1"_room});
  // This door is opened by the loose connection in colB1serv1. Coming back from there starts the
  // clb_tr3 dialogue, and the player can then go through.
  EXPECT_TRUE(doorTo("colB1serv2"_room).locked());
  follow({"colB1serv1"_room});
  EXPECT_THAT(use(thing("clb_srv1server01"_key)).back(), HasSubstr("other server room"));
  flip("clb_looseCon01"_key);
  follow({"colB1WP1"_room});
  EXPECT_THAT(listen(), ElementsAre(cell("obj_clb_tr3"_txt, 1, 0)));
  scan("clb_leonBody"_key);
  follow({"colB1serv2"_room});
  EXPECT_THAT(scan("clb_thrustPart01"_key).back(), HasSubstr(game().texts["txt_three"_txt]));
  take("clb_dataCard01"_key);
  follow({"colB1WP1"_room, "colB1serv1"_room});
  EXPECT_THAT(use(thing("clb_srv1server01"_key)), Contains(HasSubstr("2, 3 and 6")));
  // The first use after the data card was taken shows the clue among other pages; from then on the
  // clue stands alone. Its numbers solve the puzzle in colB1serv3.
  EXPECT_THAT(use(thing("clb_srv1server01"_key)), ElementsAre(HasSubstr("2, 3 and 6")));

  follow({"colB1WP1"_room, "colB1entrance"_room, "colB1SC1"_room});
  flip("clb_elecPanel01"_key);
  scan("clb_sashaBody"_key);
  follow({"colB1SCR"_room});
  listen();
  EXPECT_TRUE(doorTo("colB1serv3"_room).locked());
  EXPECT_TRUE(doorTo("colB1stor1"_room).locked());
  follow({"colB1WP2"_room});
  flip("clb_elecPanel02"_key);
  flip("clb_looseCon02"_key);
  follow({"colB1SCR"_room, "colB1stor1"_room});
  scan("clb_thrustPart02"_key);
  scan("clb_sentwaliBody"_key);

  follow({"colB1SCR"_room, "colB1SC1"_room, "colB1entrance"_room});
  EXPECT_EQ(state().checkPoint, Checkpoint::midMission);
  follow({"colB1SC2"_room});
  flip("clb_elecPanel03"_key);
  scan("clb_thrustPart04"_key);
  follow({"colB1entrance"_room, "colB1SC1"_room, "colB1stor2"_room});
  EXPECT_EQ(take("clb_spanner"_key, {square}).back(), cell("obj_clb_spanner"_txt, 3, 0));
  follow({"colB1SC1"_room, "colB1SCR"_room});
  // This door was locked earlier on. Now that the spanner is taken, using it leads into the room.
  use(doorTo("colB1serv3"_room));
  arriveIn("colB1serv3"_room);

  scan("clb_williamBody"_key);
  EXPECT_EQ(thing("clb_williamBody"_key).name(), "William King");
  // Server 5 is flipped by mistake here, so with 2, 3 and 6 added the set is wrong and nothing
  // happens. Flipping 5 a second time takes it out, leaves just 2, 3 and 6, and starts the scene.
  for (const Key server : {"clb_server05"_key, "clb_server02"_key, "clb_server03"_key, "clb_server06"_key})
    flip(server);
  EXPECT_FALSE(progress().done("clb_serv3Done"_key));
  // The last part stays hidden until the puzzle is solved; it is scanned after the scene.
  EXPECT_FALSE(thing("clb_thrustPart03"_key).visible);
  flip("clb_server05"_key);
  arriveIn("cutColBserv3puz"_room);
  EXPECT_THAT(listen(), SizeIs(5));
  arriveIn("colB1serv3"_room);
  EXPECT_THAT(listen(), SizeIs(2));
  EXPECT_THAT(scan("clb_thrustPart03"_key), SizeIs(1));
  EXPECT_THAT(listen(), ElementsAre(cell("obj_clb_trDone1"_txt, 1, 0)));
  EXPECT_EQ(state().bodyCount, 4);

  follow({"colB1SCR"_room, "colB1SC1"_room, "colB1entrance"_room, "colBstart"_room});
  EXPECT_THAT(listen(), ElementsAre(cell("obj_clb_trOut1"_txt, 1, 0)));
  EXPECT_EQ(state().checkPoint, Checkpoint::missionDone);
  EXPECT_FALSE(blockedAt(game(), state().whichCheck.point));
  EXPECT_FALSE(game().mixer.playing("sndBGMcolB1"_snd));
  EXPECT_FALSE(game().world.exists<Exit>());
  EXPECT_TRUE(walkTo(*this, *game().world.find<objMissionSelect>()));
}

TEST_F(ServerWing, EveryDoorLeadsToFloorFromWhichEachThingIsReachedAlone) {
  // Dialogues already heard cannot interrupt a walk, and the panels are set so that live cables do
  // not cut off parts of the rooms.
  record({"clb_tr1"_key, "clb_tr2"_key, "clb_tr3"_key, "clb_tr4"_key, "clb_trServ3puz"_key,
          "clb_looseCon01"_key, "clb_looseCon02"_key, "clb_elecPanel01"_key, "clb_elecPanel02"_key,
          "clb_elecPanel03"_key, "clb_cutServ3puz"_key});
  std::vector<Destination> arrivals{content.missions.at(serverWing).start};
  // The list grows while it is worked through, so the loop goes by index. The entry is copied
  // because push_back may move the elements and leave a reference dangling.
  for (std::size_t next = 0; next < arrivals.size(); ++next) {
    const Destination place = arrivals[next];
    SCOPED_TRACE(nameOf(place.room));
    standIn(place);
    EXPECT_FALSE(blockedAt(game(), place.point));
    // Each arrival point is tested for open floor, but the doors and things of a room are examined
    // on the first arrival only. If a room stands at indexes 1 and 4, the search at 4 finds 1 and
    // moves on. This also makes the walk end, although doors lead back and forth.
    if (std::ranges::find(arrivals, place.room, &Destination::room) != arrivals.begin() + next) continue;

    for (const Exit* exit : game().world.all<Exit>())
      arrivals.push_back(exit->destinations().front().resolve(game()));
    const auto things = game().world.all<Interactable>();
    for (const Interactable* target : things) {
      EXPECT_TRUE(walkTo(*this, *target)) << target->name();
      // Wherever the player stops, the target must be the one thing touched, so that a key press
      // cannot go to a neighbour.
      for (const Interactable* other : things)
        EXPECT_EQ(game().player->overlaps(*other), other == target)
            << target->name() << ", " << other->name();
    }
  }
}

TEST_F(ServerWing, ALiveCableBarsTheWayButNeverItsOwnPanel) {
  const struct {
    Arrival from;
    Key panel;
    Key beyond;
  } cables[] = {{{"colB1SC1"_room, "entrance-door"}, "clb_elecPanel01"_key, "clb_sashaBody"_key},
                {{"colB1WP2"_room, "hatch"}, "clb_elecPanel02"_key, "clb_looseCon02"_key},
                {{"colB1SC2"_room, "door"}, "clb_elecPanel03"_key, "clb_thrustPart04"_key}};
  for (const auto& [from, panel, beyond] : cables) {
    SCOPED_TRACE(panel.name());
    standIn(from);
    // The cable starts live. The first flip cuts it and the second restores it, and the thing
    // beyond can be reached only in between. flip walks to the panel itself, so it fails if the
    // cable bars the panel on either live pass.
    for (const bool live : {true, false, true}) {
      EXPECT_EQ(inReach(thing(beyond)), !live);
      EXPECT_EQ(game().mixer.playing("sndColB1currentLoop"_snd), live);
      flip(panel);
    }
  }
}

TEST_F(ServerWing, TheDrawingsTellTheirStoryInOrderWhicheverIsFoundFirst) {
  standIn({"colB1stor1"_room, "door"});
  // The thing scanned is the second drawing, but the text comes from the table of the first, since
  // the story goes by the order of finding. The other drawing then tells the second part.
  EXPECT_EQ(scan("clb_schem02"_key), cells(*this, "obj_clb_schem01"_txt, {{1, 0}, {1, 1}, {1, 2}}));
  standIn({"colB1stor2"_room, "door"});
  EXPECT_EQ(scan("clb_schem01"_key), cells(*this, "obj_clb_schem02"_txt, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
  EXPECT_EQ(progress()["qtySchematics"_key], 2);
  // With both drawings found, the spanner ends on cell {3, 2}; in the playthrough, where none was
  // scanned, it ends on {3, 0}.
  EXPECT_EQ(take("clb_spanner"_key, {square}).back(), cell("obj_clb_spanner"_txt, 3, 2));
}

TEST_F(ServerWing, AGameResumedInTheEntranceIsRemindedOfItsErrand) {
  // clb_looseCon01 is already done, so the help must point to the next goal, server room beta.
  record({"clb_tr2"_key, "clb_looseCon01"_key});
  state().gameLoaded = GameLoaded::resuming;
  state().checkSave = Checkpoint::midMission;
  standIn({"colB1entrance"_room, {412, 162}});
  EXPECT_THAT(listen(), ElementsAre(cell("obj_load_trColB1"_txt, 1, 0)));
  press(rt::keyOf('H'));
  EXPECT_THAT(listen(), ElementsAre(HasSubstr("server room beta")));
}

}  // namespace
}  // namespace vq::test
