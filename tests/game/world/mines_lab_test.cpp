/*
 * Sends a simulated player through the lab mission's rooms and compares what doors, things and
 * triggers say with the game's own text tables. The tests set progress keys by hand, place the
 * player with standIn, and mostly call listen to take a room's opening pages before using anything
 * in it. After a key changes, the room is usually entered again before its doors and things are
 * checked, so the order of steps matters. Timed waits return a count of frames, and a negative
 * count means that the wait ran out.
 */
#include <gmock/gmock.h>

#include "game/player/doors.h"
#include "game/story/missions.h"
#include "support/explorer.h"

namespace vq::test {
namespace {

using testing::SizeIs;

constexpr Mission lab{Site::mines, 2};

class Lab : public testing::Test, protected Explorer {
 protected:
  Lab() : Explorer(lab, Area::mines, 12) {}

  // The walk is checked with EXPECT because GoogleTest's ASSERT macros need a function that
  // returns void. A failed walk is therefore only recorded, and the key is still pressed wherever
  // the player stands.
  Pages use(Key key, const std::vector<Choice>& answers = {}) {
    EXPECT_TRUE(walkTo(*this, thing(key))) << key.name();
    run(20_ticks);
    press(xKey);
    return listen(answers);
  }

  // Casting to a reference throws std::bad_cast when the exit is not a Door, so the test fails
  // there instead of reading through a null pointer.
  const Door& door(Room room) { return dynamic_cast<const Door&>(doorTo(room)); }

  /// The stops that the platform's monorail offers, right and then left.
  std::vector<Arrival> stops(Room station) {
    standIn({station, {162, 140}});
    listen();
    // The monorail is told apart by having exactly two destinations. If no exit has two, the empty
    // list makes the caller's size check fail before it indexes the stops.
    for (const Interactable* thing : game().world.all<Interactable>())
      if (const auto* exit = dynamic_cast<const Exit*>(thing); exit && exit->destinations().size() == 2)
        return exit->destinations();
    return {};
  }
};

TEST_F(Lab, TheMonorailGoesRoundTheRingAndEndsBesideTheHallsParkedCar) {
  // Each row's right is the station of the next row and its left that of the row before, wrapping
  // at the ends. From blueStn, right is yellowStn, whose own left is blueStn again.
  const struct {
    Room station;
    Room right;
    Room left;
  } ring[] = {
      {"caves3entrance"_room, "caves3blueStn"_room, "caves3redStn"_room},
      {"caves3blueStn"_room, "caves3yellowStn"_room, "caves3entrance"_room},
      {"caves3yellowStn"_room, "caves3greenStn"_room, "caves3blueStn"_room},
      {"caves3greenStn"_room, "caves3redStn"_room, "caves3yellowStn"_room},
      {"caves3redStn"_room, "caves3entrance"_room, "caves3greenStn"_room},
  };
  for (const auto& [station, right, left] : ring) {
    SCOPED_TRACE(nameOf(station));
    const std::vector<Arrival> both = stops(station);
    ASSERT_THAT(both, SizeIs(2));
    EXPECT_EQ(both[0].room, right);
    EXPECT_EQ(both[1].room, left);
  }

  // With the bridge out the hall's car is parked beyond the picture, and the bridge stands on the lip.
  progress().set("cav3_cutLightsDone"_key);
  standIn({"caves3entrance"_room, {112, 98}});
  listen();
  // Both doors move between the two visits. The car's starts at x 320 or beyond and must then be
  // below 320; the bridge's starts with its top at 0 or lower and must then have its bottom above
  // 0, wholly off the top.
  EXPECT_GE(doorTo("caves3blueStn"_room).bounds().x, 320);
  EXPECT_GE(doorTo("caves3core"_room).bounds().y, 0);
  progress().set("cav3_trDone"_key);
  standIn({"caves3entrance"_room, {112, 98}});
  listen();
  EXPECT_LT(doorTo("caves3blueStn"_room).bounds().x, 320);
  EXPECT_LT(doorTo("caves3core"_room).bounds().bottom(), 0);
  EXPECT_FALSE(doorTo("caves3start"_room).locked());
}

TEST_F(Lab, TheShaftsWindDiesAwayInTheRoomAfterTheHallRatherThanStopping) {
  standIn({"caves3entrance"_room, "platform"});
  listen();
  ASSERT_GE(runUntil([this] { return playing("sndCavesWind"_snd); }, 60_frames), 0);
  knock("caves3blueStn"_room, {Choice::square});
  arriveIn("caves3blueStn"_room);
  EXPECT_TRUE(playing("sndCavesWind"_snd));
  // One count checks both ends: wind cut short on arrival would give about 0, and wind that
  // outlasts the 90 ticks gives a negative count, both below 15.
  EXPECT_GE(runUntil([this] { return !playing("sndCavesWind"_snd); }, 90_ticks), 15);
}

TEST_F(Lab, EachTerminalWaitsForItsPieceAndGoesOnceOpened) {
  standIn({"caves3blueRight01"_room, {160, 150}});
  EXPECT_EQ(door("cutCav3AbraTerm"_room).password(), "CARROTS");
  EXPECT_THAT(cell("obj_cav3_abraNote"_txt, 1, 0), testing::HasSubstr("C, A, R, R, O, T, S"));
  progress().set("cav3_abraTerm"_key);
  standIn({"caves3blueRight01"_room, {160, 150}});
  EXPECT_THROW(doorTo("cutCav3AbraTerm"_room), std::out_of_range);

  // Binh's gives its hint alone until the cards are read, which spell her birthday in digits.
  standIn({"caves3redRight"_room, {160, 150}});
  listen();
  EXPECT_EQ(knock("cutCav3BinhTerm"_room), text("txt_cav3_drBinhTerm_lck0"_txt, {{0, 0}}));
  // Before the cards are read the door holds something other than the game's passcode. Afterwards
  // its password is the three pairs of digits from the cards' cell, joined without separators.
  EXPECT_NE(door("cutCav3BinhTerm"_room).password(), game().passcodes.cav3pass02a);
  progress().set("cav3_birthdayCards"_key);
  standIn({"caves3redRight"_room, {160, 150}});
  listen();
  EXPECT_EQ(door("cutCav3BinhTerm"_room).password(), "092241");
  EXPECT_THAT(cell("obj_cav3_birthdayCards"_txt, 1, 2), testing::HasSubstr("09, 22, 41"));

  standIn({"caves3yellowRight"_room, {160, 150}});
  listen();
  EXPECT_EQ(knock("cutCav3FreyaTerm"_room), text("txt_cav3_drFreyaTerm_lck1"_txt, {{0, 0}}));
  progress().set("cav3_bootDisk"_key);
  standIn({"caves3yellowRight"_room, {160, 150}});
  listen();
  EXPECT_FALSE(doorTo("cutCav3FreyaTerm"_room).locked());
  EXPECT_EQ(doorTo("cutCav3FreyaTerm"_room).name(), cell("txt_cav3_drFreyaTerm2"_txt, 0, 0));
}

TEST_F(Lab, TwoTurnsOfEachTableCompleteTheSimulationAndOpenMauricesTerminal) {
  standIn({"caves3greenLeft"_room, {160, 150}});
  listen();
  EXPECT_THROW(thing("cav3_holoTableA"_key), std::out_of_range);
  EXPECT_EQ(door("cutCav3MauriceTermInit"_room).doorway().to.room, "cutCav3MauriceTermInit"_room);

  progress().set("cav3_cutMauriceTermInit"_key);
  standIn({"caves3greenLeft"_room, {160, 150}});
  listen();
  // A no leaves the table as it was.
  EXPECT_EQ(use("cav3_holoTableB"_key, {Choice::triangle}), text("obj_cav3_holoTable"_txt, {{1, 3}}));
  run(10_ticks);
  EXPECT_EQ(progress()["cav3_holoTableB"_key], 3);
  // Two accepted turns each, six in all. Table B still stood at 3 after the refusal above, and its
  // two turns bring it to 0.
  for (const Key table : {"cav3_holoTableA"_key, "cav3_holoTableB"_key, "cav3_holoTableC"_key})
    for (int turn = 0; turn < 2; ++turn) {
      use(table, {Choice::square});
      run(10_ticks);
    }
  EXPECT_EQ(progress()["cav3_holoTableA"_key], 2);
  EXPECT_EQ(progress()["cav3_holoTableB"_key], 0);
  EXPECT_EQ(progress()["cav3_holoTableC"_key], 4);
  EXPECT_TRUE(progress().done("cav3_holoDone"_key));
  ASSERT_GE(runUntilIn("cutCav3holo"_room), 0);
  ASSERT_GE(runUntilIn("caves3greenLeft"_room), 0);
  EXPECT_TRUE(progress().done("cav3_cutHolo"_key));
  run(20_ticks);
  EXPECT_EQ(listen(), text("obj_cav3_tr13"_txt, {{1, 0}}));
  EXPECT_THROW(thing("cav3_holoTableA"_key), std::out_of_range);
  EXPECT_FALSE(doorTo("cutCav3MauriceTerm"_room).locked());
}

TEST_F(Lab, EveryTerminalLightsALampAndTheFourthBringsOutTheBridge) {
  const Key scenes[] = {"cav3_cutAbraTerm"_key, "cav3_cutFreyaTerm"_key, "cav3_cutMauriceTerm"_key,
                        "cav3_cutBinhTerm"_key};
  // Paired by index with the scenes above, so both lists must keep the same order.
  const Key lamps[] = {"cav3_cutLightsBlue"_key, "cav3_cutLightsYellow"_key, "cav3_cutLightsGreen"_key,
                       "cav3_cutLightsRed"_key};
  for (int lit = 0; lit < 4; ++lit) {
    SCOPED_TRACE(lit);
    standIn({"caves3blueRight01"_room, {280, 150}});
    listen();
    // The test enters the scene directly, so the place to come back to is set by hand. The
    // position check at the end of the pass expects this same point.
    state().returnPoint = {"caves3blueRight01"_room, {280, 150}};
    progress().set(scenes[lit]);
    enter("cutCav3ent"_room);
    EXPECT_EQ(progress()["cav3_coreLights"_key], lit + 1);
    ASSERT_GE(runUntilIn("cutCav3lights"_room), 0);
    run(30_ticks);
    // With lit at 1, for example, the first two lamps must be on and the last two off.
    for (int lamp = 0; lamp < 4; ++lamp) EXPECT_EQ(progress().done(lamps[lamp]), lamp <= lit) << lamp;
    if (lit == 3) {
      ASSERT_GE(runUntilIn("cutCav3end2"_room), 0);
      EXPECT_TRUE(progress().done("cav3_cutLightsDone"_key));
      EXPECT_TRUE(state().cc_control());
    }
    ASSERT_GE(runUntilIn("caves3blueRight01"_room), 0);
    run(2_frames);
    EXPECT_EQ(game().player->position, (Vec{280, 150}));
    EXPECT_FALSE(state().cc_control());
  }
  // Once the four burn, the count stays at four and the way back says so.
  enter("cutCav3ent"_room);
  EXPECT_EQ(progress()["cav3_coreLights"_key], 4);
  standIn({"caves3blueRight01"_room, {160, 130}});
  Pages back = text("obj_cav3_tr7"_txt, {{1, 0}});
  back.push_back(cell("obj_cav3_tr11"_txt, 1, 0));
  EXPECT_EQ(listen(), back);
}

TEST_F(Lab, BinhsReaderWantsMauricesCardAndTellsMoreAfterBethsTerminal) {
  standIn({"caves3redRight"_room, {160, 150}});
  listen();
  EXPECT_EQ(use("cav3_binhEquip"_key), text("obj_cav3_binhEquip"_txt, {{1, 0}}));
  // The key records how the try went: 2 without the card, and 1 once the card is read below.
  EXPECT_EQ(progress()["cav3_binhEquip"_key], 2);

  for (const bool bethRead : {false, true}) {
    // Back to 0, since the first pass leaves 1 behind and a reader at 1 answers with a single
    // page.
    progress().set("cav3_binhEquip"_key, 0);
    progress().set("cav3_dataCard01"_key);
    progress().set("cav3_cutFreyaTerm"_key, bethRead);
    standIn({"caves3redRight"_room, {160, 150}});
    listen();
    EXPECT_EQ(thing("cav3_binhEquip"_key).name(), cell("obj_cav3_binhEquip"_txt, 0, 1));
    EXPECT_THAT(use("cav3_binhEquip"_key), SizeIs(bethRead ? 5 : 4));
    EXPECT_EQ(progress()["cav3_binhEquip"_key], 1);
  }
  EXPECT_EQ(use("cav3_binhEquip"_key), text("obj_cav3_binhEquip"_txt, {{1, 8}}));
}

TEST_F(Lab, TheHeartWaitsOnVoziAndTheMissionEndsOnceItIsTaken) {
  standIn({"caves3core"_room, {84, 136}});
  EXPECT_EQ(listen(), text("obj_cav3_tr15"_txt, {{1, 0}}));
  EXPECT_EQ(knock("cutCav3energySource"_room), text("txt_cav3_energySource_lck1"_txt, {{0, 0}}));
  EXPECT_EQ(knock("caves3entrance"_room), text("txt_cav3_drEnt_lck1"_txt, {{0, 0}}));

  ASSERT_TRUE(walkTo(*this, thing("cav3_voziBody"_key)));
  EXPECT_EQ(scanHere(*this), text("obj_cav3_voziBody"_txt, {{1, 0}}));
  ASSERT_GE(runUntilIn("cutCav3voziBody"_room), 0);
  EXPECT_EQ(listen({Choice::circle}),
            text("obj_cav3_voziBody"_txt, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {3, 2}}));
  ASSERT_GE(runUntilIn("caves3core"_room), 0);
  EXPECT_TRUE(progress().done("cav3_cutVoziBody"_key));

  // Stands in for playing the scene at the source. The next entry then brings the ending's pages,
  // sets trDone, removes the way to the source and unlocks the entrance that refused above.
  progress().set("cav3_energySource"_key);
  standIn({"caves3core"_room, {84, 136}});
  EXPECT_EQ(listen(), text("obj_cav3_trDone"_txt, {{1, 0}, {1, 1}}));
  EXPECT_TRUE(progress().done("cav3_trDone"_key));
  EXPECT_THROW(doorTo("cutCav3energySource"_room), std::out_of_range);
  EXPECT_FALSE(doorTo("caves3entrance"_room).locked());
}

}  // namespace
}  // namespace vq::test
