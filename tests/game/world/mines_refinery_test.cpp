/*
 * Checks the refinery's locks, machines and ending one chain at a time, by setting progress keys,
 * entering a room and comparing the pages heard with the text tables. Keys can hold more than done
 * or not done: the terminal's goes to 2 without the card and 1 with it, and the drone's parts are
 * counted. Some changes show at once and others only when the room is entered again, so the
 * standIn calls between steps are part of what is tested.
 */
#include <gmock/gmock.h>

#include "game/dialogue/named_triggers.h"
#include "game/player/floor.h"
#include "game/story/missions.h"
#include "support/explorer.h"

namespace vq::test {
namespace {

using testing::SizeIs;

constexpr Mission refinery{Site::mines, 1};

class Refinery : public testing::Test, protected Explorer {
 protected:
  Refinery() : Explorer(refinery, Area::mines, 7) {}

  // A failed walk is recorded but doesn't stop the press, so the returned pages may then come from
  // somewhere else.
  Pages use(Key key, const std::vector<Choice>& answers = {}) {
    EXPECT_TRUE(walkTo(*this, thing(key))) << key.name();
    run(20_ticks);
    press(xKey);
    return listen(answers);
  }
};

TEST_F(Refinery, EachChamberWaitsForWhatOpensItAndTheWayOutForTheReadings) {
  standIn({"caves21F02"_room, {160, 150}});
  EXPECT_EQ(listen(), text("obj_cav2_tr8"_txt, {{1, 0}}));
  EXPECT_EQ(knock("caves2sepRoom"_room), text("txt_cav2_drSep_lck1"_txt, {{0, 0}}));
  EXPECT_EQ(knock("caves2treatRoom"_room), text("txt_cav2_drTreat_lck1"_txt, {{0, 0}}));
  EXPECT_EQ(knock("caves2conRoom"_room), text("txt_cav2_drCon_lck0"_txt, {{0, 0}}));

  // A look at the terminal, even without the card, readies the door from the next visit on.
  progress().set("cav2_terminal01"_key, 2);
  EXPECT_EQ(knock("caves2conRoom"_room), text("txt_cav2_drCon_lck0"_txt, {{0, 0}}));
  standIn({"caves21F02"_room, {124, 150}});
  // Triangle turns the prompt down, so only its first page is compared.
  EXPECT_EQ(knock("caves2conRoom"_room, {Choice::triangle}).front(), cell("txt_dr_pw"_txt, 0, 0));

  progress().set("cav2_steamCable"_key);
  progress().set("cav2_process02"_key);
  standIn({"caves21F02"_room, {124, 150}});
  EXPECT_FALSE(doorTo("caves2sepRoom"_room).locked());
  EXPECT_FALSE(doorTo("caves2treatRoom"_room).locked());

  standIn({"caves22F02"_room, {124, 136}});
  EXPECT_EQ(knock("caves2maint"_room), text("txt_cav2_drMaint_lck1"_txt, {{0, 0}}));
  standIn({"caves22F01"_room, {124, 150}});
  EXPECT_EQ(knock("caves22F00"_room), text("txt_cav2_drl1_lck0"_txt, {{0, 0}}));
  standIn({"caves2entrance"_room, {424, 136}});
  EXPECT_EQ(knock("caves2start"_room), text("txt_cav2_dr0e_lck1"_txt, {{0, 0}}));
  EXPECT_EQ(knock("caves22F00"_room), text("txt_cav2_dr8_lck1"_txt, {{0, 0}}));
}

TEST_F(Refinery, TheDroneWantsBothPartsThenClearsTheRubbleInSixShots) {
  standIn({"caves21F03"_room, {124, 136}});
  EXPECT_THAT(use("cav2_droneParts01"_key), SizeIs(2));
  arriveIn("cutTakeItem"_room);
  arriveIn("caves21F03"_room);
  EXPECT_EQ(progress()["cav2_droneParts"_key], 1);

  standIn({"caves24F01"_room, {150, 150}});
  EXPECT_EQ(listen(), text("obj_cav2_tr9"_txt, {{1, 0}}));
  EXPECT_EQ(knock("caves24F02"_room), text("txt_cav2_drL42_lck1"_txt, {{0, 0}}));
  // With one part of two the drone explains itself and its key stays untouched, so it can be tried
  // again later.
  EXPECT_EQ(use("cav2_brokenDrone"_key), text("obj_cav2_brokenDrone"_txt, {{1, 2}, {1, 1}}));
  EXPECT_FALSE(progress().touched("cav2_brokenDrone"_key));
  ASSERT_TRUE(walkTo(*this, thing("cav2_debris01"_key)));
  EXPECT_EQ(scanHere(*this), text("obj_cav2_debris01"_txt, {{1, 0}, {1, 1}}));
  EXPECT_EQ(use("cav2_debris01"_key), text("obj_cav2_debris01"_txt, {{1, 1}}));

  standIn({"caves23F01"_room, {220, 150}});
  EXPECT_EQ(listen(), text("obj_cav2_tr4"_txt, {{1, 1}}));
  EXPECT_EQ(use("cav2_droneParts02"_key), text("obj_cav2_droneParts02"_txt, {{1, 0}, {1, 2}}));
  arriveIn("cutTakeItem"_room);
  arriveIn("caves23F01"_room);
  EXPECT_EQ(progress()["cav2_droneParts"_key], 2);

  standIn({"caves24F01"_room, {150, 150}});
  ASSERT_TRUE(walkTo(*this, thing("cav2_brokenDrone"_key)));
  // Remembered before the scenes take over, to check that the player comes back to the very same
  // spot.
  const Vec there = game().player->position;
  EXPECT_EQ(use("cav2_brokenDrone"_key, {Choice::square}), text("obj_cav2_brokenDrone"_txt, {{1, 3}}));
  ASSERT_GE(runUntilIn("cutCav2drone01"_room), 0);
  // Six scenes of 30 ticks each would put the sixth 150 ticks after the first and the return 30
  // ticks after that, which is what these two waits expect. The margin is 3 frames, and a wait
  // that runs out gives a negative count, which also falls outside it.
  EXPECT_NEAR(runUntilIn("cutCav2drone06"_room), Frames(150_ticks).count, 3);
  EXPECT_TRUE(progress().done("cav2_droneCutscene"_key));
  EXPECT_NEAR(runUntilIn("caves24F01"_room), Frames(30_ticks).count, 3);
  run(2_frames);
  EXPECT_EQ(game().player->position, there);
  EXPECT_FALSE(state().cc_control());
  EXPECT_THROW(thing("cav2_brokenDrone"_key), std::out_of_range);
  EXPECT_EQ(listen({Choice::square}), text("obj_cav2_tr7"_txt, {{1, 0}, {3, 0}, {4, 0}, {4, 1}}));
  EXPECT_FALSE(doorTo("caves24F02"_room).locked());
  EXPECT_EQ(state().bodyCount, 0);
}

TEST_F(Refinery, TheTerminalGivesTheLabelWithoutTheCardAndTheBooksWithIt) {
  standIn({"caves22F00"_room, {364, 136}});
  listen();
  EXPECT_EQ(use("cav2_terminal01"_key), text("obj_cav2_terminal01"_txt, {{1, 0}}));
  EXPECT_EQ(progress()["cav2_terminal01"_key], 2);
  EXPECT_EQ(use("cav2_terminal01"_key), text("obj_cav2_terminal01"_txt, {{1, 0}}));

  progress().set("cav2_dataCard01"_key);
  // Unlike the password door, the terminal takes its new name as soon as the card is held, without
  // entering the room again.
  EXPECT_EQ(thing("cav2_terminal01"_key).name(), cell("obj_cav2_terminal01"_txt, 0, 1));
  EXPECT_THAT(use("cav2_terminal01"_key), SizeIs(7));
  EXPECT_EQ(progress()["cav2_terminal01"_key], 1);
  // A later use gives a shorter set of five pages. It keeps {1, 3}, the page that holds the
  // passcode, so the code can be looked up again.
  EXPECT_EQ(use("cav2_terminal01"_key),
            text("obj_cav2_terminal01"_txt, {{1, 8}, {1, 3}, {1, 4}, {1, 6}, {1, 7}}));
  EXPECT_THAT(cell("obj_cav2_terminal01"_txt, 1, 3), testing::HasSubstr(game().passcodes.cav2pass01));

  // Ren's message follows whichever answer, and tells of his brother as the domes have.
  for (const bool brotherFound : {false, true}) {
    // Cleared so that the second pass can scan the body afresh.
    progress().set("cav2_renBody"_key, 0);
    progress().set("agr_zeduBody"_key, brotherFound);
    standIn({"caves22F00"_room, {364, 136}});
    ASSERT_TRUE(walkTo(*this, thing("cav2_renBody"_key)));
    EXPECT_EQ(scanHere(*this, {Choice::circle}),
              text("obj_cav2_renBody"_txt, {{1, 0}, {1, brotherFound ? 1 : 2}, {3, 2}, {4, 0}}));
  }
}

TEST_F(Refinery, EachProcessorSaysWhatIsLeftAndTheLastInAChamberEndsTheMission) {
  // Each row gives the keys already done and the pages then expected. For process01, nothing done
  // before ends on {1, 3} and {1, 4}, while process02 done before ends on {1, 2} instead.
  const struct {
    Room room;
    Key key;
    std::vector<Key> before;
    std::initializer_list<Cell> pages;
  } readings[] = {
      {"caves2sepRoom"_room, "cav2_process01"_key, {}, {{1, 0}, {1, 1}, {1, 3}, {1, 4}}},
      {"caves2sepRoom"_room, "cav2_process01"_key, {"cav2_process02"_key}, {{1, 0}, {1, 1}, {1, 2}}},
      {"caves2conRoom"_room, "cav2_process02"_key, {}, {{1, 0}, {1, 1}, {1, 2}, {1, 4}, {1, 5}}},
      {"caves2conRoom"_room, "cav2_process02"_key, {"cav2_process01"_key}, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
      {"caves2treatRoom"_room, "cav2_process03"_key, {"cav2_process02"_key}, {{1, 0}, {1, 1}, {1, 2}}},
      {"caves2treatRoom"_room,
       "cav2_process03"_key,
       {"cav2_process02"_key, "cav2_billBody"_key},
       {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
  };
  const Key everyKey[] = {"cav2_process01"_key, "cav2_process02"_key, "cav2_process03"_key,
                          "cav2_billBody"_key};
  for (const auto& reading : readings) {
    SCOPED_TRACE(nameOf(reading.room));
    // Clears what the row before left set, including the key of the processor it used, before this
    // row's own keys go in.
    for (const Key key : everyKey) progress().set(key, 0);
    for (const Key key : reading.before) progress().set(key);
    standIn({reading.room, {312, 178}});
    EXPECT_EQ(use(reading.key), text(tableOf(game(), reading.key), reading.pages));
    EXPECT_EQ(use(reading.key), text(tableOf(game(), reading.key), {{0, 3}}));
  }

  for (const Key key : everyKey) progress().set(key, 0);
  for (const Key key : {"cav2_process01"_key, "cav2_process02"_key, "cav2_process03"_key})
    progress().set(key);
  // All three readings are in, yet outside the chambers the ending must stay silent. Sixty frames
  // give it time to speak wrongly; entering conRoom then brings it, and that opens the way out.
  standIn({"caves21F02"_room, {124, 150}});
  listen();
  run(60_frames);
  EXPECT_FALSE(progress().touched("cav2_trDone"_key));
  standIn({"caves2conRoom"_room, {312, 182}});
  EXPECT_EQ(listen(), text("obj_cav2_trDone"_txt, {{1, 0}, {1, 1}, {1, 2}}));
  EXPECT_TRUE(progress().done("cav2_trDone"_key));
  standIn({"caves2entrance"_room, {424, 136}});
  EXPECT_FALSE(doorTo("caves2start"_room).locked());
}

TEST_F(Refinery, TheSteamMovesOnceTheCableIsInAndNoSaysNothing) {
  progress().set("cav2_controlSwitch"_key);
  standIn({"caves2maint"_room, {204, 170}});
  // After a no the pages stop at the question and the key stays untouched, which lets the same
  // cable be used again with a yes below.
  EXPECT_EQ(use("cav2_steamCable"_key, {Choice::triangle}),
            text("obj_cav2_steamCable"_txt, {{1, 0}, {1, 1}}));
  EXPECT_FALSE(progress().touched("cav2_steamCable"_key));
  use("cav2_steamCable"_key, {Choice::square});
  // Time for the change to land before the key is read; from then on the cable answers with {0,
  // 3}.
  run(30_ticks);
  EXPECT_TRUE(progress().done("cav2_steamCable"_key));
  EXPECT_EQ(use("cav2_steamCable"_key), text("obj_cav2_steamCable"_txt, {{0, 3}}));
}

}  // namespace
}  // namespace vq::test
