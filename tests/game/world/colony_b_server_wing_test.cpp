#include <gmock/gmock.h>

#include "game/player/exit.h"
#include "game/player/floor.h"
#include "game/story/hotspots.h"
#include "game/story/missions.h"
#include "support/explorer.h"

namespace vq::test {
namespace {

using enum Room;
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

  bool inReach(const Interactable& target) { return !wayTo(game(), target).empty(); }

  Pages scan(Key key) {
    EXPECT_TRUE(walkTo(*this, thing(key))) << key.name();
    const Pages pages = scanHere(*this);
    if (state().missionItems[serverWing] > 0) run(20_ticks);
    return pages;
  }

  Pages use(const Interactable& target, const std::vector<Choice>& answers = {}) {
    EXPECT_TRUE(walkTo(*this, target)) << target.name();
    press(xKey);
    return listen(answers);
  }

  Pages flip(Key key) { return use(thing(key), {square}); }

  Pages take(Key key, const std::vector<Choice>& answers = {}) {
    const Room here = game().room();
    const Pages pages = use(thing(key), answers);
    arriveIn(cutTakeItem);
    arriveIn(here);
    return pages;
  }
};

TEST_F(ServerWing, TheMissionIsPlayedFromLandingToTakeOff) {
  standIn(content.missions.at(serverWing).start);
  EXPECT_THAT(listen(), SizeIs(3));
  follow({colB1entrance});
  listen();
  for (const Room room : {colBstart, colB1SC1, colB1SC2}) EXPECT_TRUE(doorTo(room).locked()) << nameOf(room);

  follow({colB1WP1});
  EXPECT_TRUE(doorTo(colB1serv2).locked());
  follow({colB1serv1});
  EXPECT_THAT(use(thing(clb_srv1server01)).back(), HasSubstr("other server room"));
  flip(clb_looseCon01);
  follow({colB1WP1});
  EXPECT_THAT(listen(), ElementsAre(cell("obj_clb_tr3"_txt, 1, 0)));
  scan(clb_leonBody);
  follow({colB1serv2});
  EXPECT_THAT(scan(clb_thrustPart01).back(), HasSubstr(game().texts["txt_three"_txt]));
  take(clb_dataCard01);
  follow({colB1WP1, colB1serv1});
  EXPECT_THAT(use(thing(clb_srv1server01)), Contains(HasSubstr("2, 3 and 6")));
  EXPECT_THAT(use(thing(clb_srv1server01)), ElementsAre(HasSubstr("2, 3 and 6")));

  follow({colB1WP1, colB1entrance, colB1SC1});
  flip(clb_elecPanel01);
  scan(clb_sashaBody);
  follow({colB1SCR});
  listen();
  EXPECT_TRUE(doorTo(colB1serv3).locked());
  EXPECT_TRUE(doorTo(colB1stor1).locked());
  follow({colB1WP2});
  flip(clb_elecPanel02);
  flip(clb_looseCon02);
  follow({colB1SCR, colB1stor1});
  scan(clb_thrustPart02);
  scan(clb_sentwaliBody);

  follow({colB1SCR, colB1SC1, colB1entrance});
  EXPECT_EQ(state().checkPoint, Checkpoint::midMission);
  follow({colB1SC2});
  flip(clb_elecPanel03);
  scan(clb_thrustPart04);
  follow({colB1entrance, colB1SC1, colB1stor2});
  EXPECT_EQ(take(clb_spanner, {square}).back(), cell("obj_clb_spanner"_txt, 3, 0));
  follow({colB1SC1, colB1SCR});
  use(doorTo(colB1serv3));
  arriveIn(colB1serv3);

  scan(clb_williamBody);
  EXPECT_EQ(thing(clb_williamBody).name(), "William King");
  for (const Key server : {clb_server05, clb_server02, clb_server03, clb_server06}) flip(server);
  EXPECT_FALSE(progress().done(clb_serv3Done));
  EXPECT_FALSE(thing(clb_thrustPart03).visible);
  flip(clb_server05);
  arriveIn(cutColBserv3puz);
  EXPECT_THAT(listen(), SizeIs(5));
  arriveIn(colB1serv3);
  EXPECT_THAT(listen(), SizeIs(2));
  EXPECT_THAT(scan(clb_thrustPart03), SizeIs(1));
  EXPECT_THAT(listen(), ElementsAre(cell("obj_clb_trDone1"_txt, 1, 0)));
  EXPECT_EQ(state().bodyCount, 4);

  follow({colB1SCR, colB1SC1, colB1entrance, colBstart});
  EXPECT_THAT(listen(), ElementsAre(cell("obj_clb_trOut1"_txt, 1, 0)));
  EXPECT_EQ(state().checkPoint, Checkpoint::missionDone);
  EXPECT_FALSE(blockedAt(game(), state().whichCheck.point));
  EXPECT_FALSE(game().mixer.playing(sndBGMcolB1));
  EXPECT_FALSE(game().world.exists<Exit>());
  EXPECT_TRUE(walkTo(*this, *game().world.find<objMissionSelect>()));
}

TEST_F(ServerWing, EveryDoorLeadsToFloorFromWhichEachThingIsReachedAlone) {
  record({clb_tr1, clb_tr2, clb_tr3, clb_tr4, clb_trServ3puz, clb_looseCon01, clb_looseCon02, clb_elecPanel01,
          clb_elecPanel02, clb_elecPanel03, clb_cutServ3puz});
  std::vector<Destination> arrivals{content.missions.at(serverWing).start};
  for (std::size_t next = 0; next < arrivals.size(); ++next) {
    const Destination place = arrivals[next];
    SCOPED_TRACE(nameOf(place.room));
    standIn(place);
    EXPECT_FALSE(blockedAt(game(), place.point));
    if (std::ranges::find(arrivals, place.room, &Destination::room) != arrivals.begin() + next) continue;

    for (const Exit* exit : game().world.all<Exit>())
      arrivals.push_back(exit->destinations().front().resolve(game()));
    const auto things = game().world.all<Interactable>();
    for (const Interactable* target : things) {
      EXPECT_TRUE(walkTo(*this, *target)) << target->name();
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
  } cables[] = {{{colB1SC1, "entrance-door"}, clb_elecPanel01, clb_sashaBody},
                {{colB1WP2, "hatch"}, clb_elecPanel02, clb_looseCon02},
                {{colB1SC2, "door"}, clb_elecPanel03, clb_thrustPart04}};
  for (const auto& [from, panel, beyond] : cables) {
    SCOPED_TRACE(panel.name());
    standIn(from);
    for (const bool live : {true, false, true}) {
      EXPECT_EQ(inReach(thing(beyond)), !live);
      EXPECT_EQ(game().mixer.playing(sndColB1currentLoop), live);
      flip(panel);
    }
  }
}

TEST_F(ServerWing, TheDrawingsTellTheirStoryInOrderWhicheverIsFoundFirst) {
  standIn({colB1stor1, "door"});
  EXPECT_EQ(scan(clb_schem02), cells(*this, "obj_clb_schem01"_txt, {{1, 0}, {1, 1}, {1, 2}}));
  standIn({colB1stor2, "door"});
  EXPECT_EQ(scan(clb_schem01), cells(*this, "obj_clb_schem02"_txt, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
  EXPECT_EQ(progress()[qtySchematics], 2);
  EXPECT_EQ(take(clb_spanner, {square}).back(), cell("obj_clb_spanner"_txt, 3, 2));
}

TEST_F(ServerWing, AGameResumedInTheEntranceIsRemindedOfItsErrand) {
  record({clb_tr2, clb_looseCon01});
  state().gameLoaded = GameLoaded::resuming;
  state().checkSave = Checkpoint::midMission;
  standIn({colB1entrance, {412, 162}});
  EXPECT_THAT(listen(), ElementsAre(cell("obj_load_trColB1"_txt, 1, 0)));
  press(rt::keyOf('H'));
  EXPECT_THAT(listen(), ElementsAre(HasSubstr("server room beta")));
}

}  // namespace
}  // namespace vq::test
