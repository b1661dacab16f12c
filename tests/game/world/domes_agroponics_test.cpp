#include <gmock/gmock.h>

#include <algorithm>

#include "game/dialogue/scan_item.h"
#include "game/player/exit.h"
#include "game/player/floor.h"
#include "game/story/hotspots.h"
#include "game/story/missions.h"
#include "game/terminal/key_entry.h"
#include "support/explorer.h"

namespace vq::test {
namespace {

using enum Room;
using enum Choice;
using testing::SizeIs;

constexpr Mission agroponics{Site::domes, 0};

/// A player who gets about the dome on foot, and hears Tally out on the way.
class Agroponics : public testing::Test, protected Explorer {
 protected:
  Agroponics() : Explorer(agroponics, Area::domes, 2) {}

  Pages listen() { return Explorer::listen({square}); }

  void reach(const Interactable& thing) {
    for (int remarks = 0; remarks < 4; ++remarks) {
      const bool arrived = walkTo(*this, thing);
      if (state().textBox != TextBox::none)
        listen();
      else if (arrived)
        return;
    }
    FAIL() << thing.name() << " is out of reach in " << nameOf(game().room());
  }

  Pages scan(Key key) {
    reach(thing(key));
    const Pages pages = scanHere(*this, {square});
    run(4_frames);
    EXPECT_TRUE(progress().done(key)) << key.name();
    return pages;
  }

  void tryDoor(Room room) {
    reach(doorTo(room));
    press(xKey);
  }

  void go(std::initializer_list<Room> rooms) {
    for (const Room room : rooms) {
      tryDoor(room);
      arriveIn(room);
    }
  }

  void expectRefusal(Room room, TextName table, Cell page = {0, 0}) {
    tryDoor(room);
    EXPECT_EQ(listen(), cells(*this, table, {page}));
  }

  void clearVines(Room behind) {
    tryDoor(behind);
    readOn(*this);
    arriveIn(doorVine);
    arriveIn(agroAhub);
    EXPECT_EQ(listen(), cells(*this, "obj_agr_vineSm1"_txt, {{1, 2}}));
  }

  /// The word that one of Florent's notes gives away.
  std::string wordOn(Key note) {
    const std::string page = scan(note).back();
    const auto start = page.find("word is ") + std::string_view("word is ").size();
    return page.substr(start, page.find_first_of(".,", start) - start);
  }
};

TEST_F(Agroponics, TheMissionIsSolvedFromWhatIsSaidInIt) {
  blank(missionSelect);
  standIn(content.missions.at(agroponics).start);
  run(60_frames);
  EXPECT_THAT(listen(), SizeIs(4));
  go({agroDecon1, agroStart, agroDecon1, agroAhub});
  EXPECT_TRUE(playing(sndBGMagro1a));
  expectRefusal(agroDecon1, "txt_agr_drD_lck"_txt);
  expectRefusal(agroA4, "obj_agr_vineSm1"_txt, {1, 0});
  expectRefusal(agroA6, "obj_agr_vineLg2"_txt, {1, 0});

  press(rt::keyOf('H'));
  EXPECT_EQ(listen(), cells(*this, "obj_help_trAgro1"_txt, {{1, 0}}));

  go({agroA7});
  scan(agr_resNotes01);
  scan(agr_machine1);
  go({agroAhub});
  scan(agr_plant01b);
  std::string password = wordOn(agr_florentNote01);
  go({agroA5});
  scan(agr_plant06b);
  scan(agr_plant07b);
  go({agroAhub, agroA2});
  password += " " + wordOn(agr_florentNote02);
  EXPECT_THAT(scan(agr_plant02b), SizeIs(3));
  go({agroA1});
  scan(agr_plant03b);
  scan(agr_zeduBody);
  go({agroA2, agroAhub, agroA3});
  password += " " + wordOn(agr_florentNote03);
  scan(agr_plant04b);
  scan(agr_plant05b);

  go({agroAhub, agroA7});
  EXPECT_THAT(scan(agr_machine2), SizeIs(7));
  tryDoor(cutAgroMachine01);
  readOn(*this, {square});
  ASSERT_GE(runUntil([this] { return game().world.exists<objTermKeyEntry>(); }), 0);
  for (const char key : password + "\r") press(rt::keyOf(key));
  arriveIn(cutAgroMachine01);
  EXPECT_THAT(listen(), SizeIs(6));
  arriveIn(agroA7);
  go({cutAgroMachine02});
  arriveIn(agroA7);
  EXPECT_EQ(listen(), cells(*this, "obj_agr_tr7"_txt, {{1, 0}}));
  EXPECT_THAT(game().world.all<Exit>(), SizeIs(1));

  go({agroAhub});
  EXPECT_EQ(state().checkPoint, Checkpoint::midMission);
  clearVines(agroA4);
  go({agroA4});
  scan(agr_plant08b);
  go({agroAhub});
  clearVines(agroA6);
  go({agroA6});
  scan(agr_florentBody);
  EXPECT_EQ(state().bodyCount, 2);
  scan(agr_plant09b);
  EXPECT_THAT(listen(), SizeIs(4));

  go({agroAhub, agroDecon1, agroStart});
  EXPECT_THAT(listen(), SizeIs(4));
  EXPECT_EQ(state().checkPoint, Checkpoint::missionDone);
  reach(*game().world.find<objMissionSelect>());
  EXPECT_FALSE(playing(sndBGMagro1a) || playing(sndAmbDomes));
  press(xKey);
  arriveIn(missionSelect);
}

TEST_F(Agroponics, EveryArrivalIsOnTheFloorAndEverythingIsReachedByItself) {
  std::vector<Destination> arrivals;
  for (const Room room : {agroDecon1, agroAhub, agroA1, agroA2, agroA3, agroA4, agroA5, agroA6, agroA7}) {
    standIn({room, room == agroAhub ? "shower" : room == agroA1 ? "gap" : "to-hub"});
    const auto things = game().world.all<Interactable>();
    for (const Interactable* thing : things) {
      reach(*thing);
      for (const Interactable* other : things)
        EXPECT_EQ(game().player->overlaps(*other), other == thing)
            << thing->name() << " and " << other->name();
    }
    for (const Exit* exit : game().world.all<Exit>())
      if (const Arrival to = exit->destinations().front(); to.room != cutAgroMachine01)
        arrivals.push_back(to.resolve(game()));
  }
  for (const Destination arrival : arrivals) {
    enter(arrival.room);
    EXPECT_FALSE(blockedAt(game(), arrival.point)) << nameOf(arrival.room) << " " << arrival.point.x;
  }
}

TEST_F(Agroponics, HoldingOneDirectionEndsAtTheDoor) {
  struct Walk {
    Destination from;
    rt::Key key;
    Room door;
  };
  const Walk walks[] = {
      {{agroStart, {133, 264}}, rt::Key::up, agroDecon1},  {{agroDecon1, {162, 134}}, rt::Key::up, agroAhub},
      {{agroDecon1, {160, 64}}, rt::Key::down, agroStart}, {{agroAhub, {886, 156}}, rt::Key::left, agroA5},
      {{agroAhub, {1038, 206}}, rt::Key::up, agroA4},      {{agroA2, {206, 220}}, rt::Key::left, agroA1},
      {{agroA1, {100, 140}}, rt::Key::right, agroA2},      {{agroA5, {304, 190}}, rt::Key::up, agroAhub}};
  for (const Key remark :
       {agr_tr1, agr_tr3, agr_tr4, agr_trWT, agr_tr6, agr_trPlants2, agr_trVineSm1, agr_trVineLg2})
    progress().set(remark);
  for (const Walk& walk : walks) {
    standIn(walk.from);
    hold(walk.key);
    run(1500_frames);
    hold(walk.key, false);
    const auto leadsOn = [&](const Exit* exit) {
      return game().player->overlaps(*exit) && exit->destinations().front().room == walk.door;
    };
    EXPECT_TRUE(std::ranges::any_of(game().world.all<Exit>(), leadsOn))
        << nameOf(walk.from.room) << " to " << nameOf(walk.door);
  }
}

TEST_F(Agroponics, NoCropScansBeforeTheNotesAreRead) {
  standIn({agroA5, "to-hub"});
  for (const objScanItem* crop : game().world.all<objScanItem>()) {
    reach(*crop);
    hold(scanKey);
    run(120_frames);
    hold(scanKey, false);
    EXPECT_FALSE(crop->scanned());
  }
}

TEST_F(Agroponics, ANoteGivesItsWordAgain) {
  standIn({agroA3, "to-hub"});
  const Pages first = scan(agr_florentNote03);
  run(20_ticks);
  press(xKey);
  EXPECT_EQ(listen(), first);
}

TEST_F(Agroponics, AGameResumedAtTheMixerIsRemindedOfTheVial) {
  for (const Key key : {Key(agr_machine01), Key(agr_machine02), Key(agr_tr7)}) progress().set(key);
  state().gameLoaded = GameLoaded::resuming;
  state().checkSave = Checkpoint::midMission;
  standIn({agroA7, {294, 112}});
  EXPECT_FALSE(blockedAt(game(), {294, 112}));
  EXPECT_EQ(listen(), cells(*this, "obj_load_trAgro1"_txt, {{1, 0}, {1, 1}}));
  EXPECT_TRUE(playing(sndBGMagro1a));
}

}  // namespace
}  // namespace vq::test
