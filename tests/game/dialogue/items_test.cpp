/*
 * Tests the things a player can read, scan, take or leave by, in the empty room of the Dialogue
 * fixture. They are placed where the player stands, then used or scanned, and judged by pages,
 * sounds, labels and stored progress. A scan's text comes some ticks after the scan itself, so the
 * tests wait for it separately.
 */
#include "fixture.h"
#include "game/dialogue/hotspot.h"
#include "game/dialogue/item.h"
#include "game/dialogue/scan_item.h"

namespace vq::test {
namespace {

class Things : public Dialogue {
 protected:
  void use() {
    // Long enough after a text has closed, when a press still opens nothing.
    run(16_ticks);
    press(xKey);
  }

  /// Holds the scanner on until the meter is empty, and returns the frames that it ran.
  int scan() {
    hold(scanKey);
    runUntil([this] { return state().scanning == Scan::running; }, 10_frames);
    // The added 1 is the frame in which the scan was first seen running.
    const int frames = 1 + runUntil([this] { return state().scanning == Scan::complete; }, 100_frames);
    hold(scanKey, false);
    return frames;
  }
};

TEST_F(Things, AnItemKeepsItsFirstPagesUntilItsPrerequisiteIsFound) {
  visit([](RoomSetup& room) {
    item(room, here,
         {.globSet = "com_tarp1"_key,
          .table = plain,
          .allowItem = "com_lamp1"_key,
          .useSound = "sndColB1termYes"_snd,
          .refusalSound = "sndColB1termNo"_snd,
          .againSound = "sndColBtermDone"_snd});
  });
  const auto read = [this](Sound expected) {
    use();
    EXPECT_TRUE(playing(expected)) << nameOf(expected);
    return readOn(*this).size();
  };
  run();
  EXPECT_TRUE(shows("Crate"));
  EXPECT_EQ(read("sndColB1termNo"_snd), 2);
  EXPECT_EQ(progress()["com_tarp1"_key], 2);
  // The refused reading has already stored 2, yet both pages come once more when the lamp is
  // found. Only after that does the single page "Still a crate." take over.
  progress().set("com_lamp1"_key);
  EXPECT_EQ(game().world.find<objIntItem>()->name(), "Open crate");
  EXPECT_EQ(read("sndColB1termYes"_snd), 2);
  EXPECT_EQ(state().labelMe, "Crate");
  EXPECT_EQ(read("sndColBtermDone"_snd), 1);

  // No wait here as in use(), for the press must fall right after the text.
  press(xKey);
  EXPECT_FALSE(box()) << "a press just after a text opens nothing";
}

TEST_F(Things, ATakenItemIsCountedOnceAndNeverComesBack) {
  const auto room = [](RoomSetup& setup) {
    item(setup, here,
         {.globSet = "com_tarp1"_key, .table = plain, .takeMe = true, .trackCount = "qtyMeds"_key});
  };
  blank("cutTakeItem"_room);
  visit(room);
  use();
  readOn(*this);
  EXPECT_TRUE(state().cc_control());
  ASSERT_GT(runUntilIn("cutTakeItem"_room, 60_ticks), 0);
  EXPECT_EQ(progress()["qtyMeds"_key], 1);
  EXPECT_EQ(state().returnPoint.room, testRoom);
  EXPECT_EQ(state().returnPoint.point, here.centre());

  visit(room);
  EXPECT_FALSE(game().world.exists<objIntItem>());
}

TEST_F(Things, GatesRemoveOrSilenceAThing) {
  visit([](RoomSetup& room) {
    item(room, here, {.globSet = "com_tarp1"_key, .table = plain, .killIf = "com_lamp1"_key});
    scanItem(room, here,
             {.globSet = "com_book1"_key, .table = plain, .disableIf = "com_lamp1"_key, .hideMe = true});
  });
  use();
  // The item is gone altogether, while the scan item stays in the world, unseen and without a
  // label.
  EXPECT_FALSE(game().world.exists<objIntItem>());
  EXPECT_FALSE(game().world.find<objScanItem>()->visible);
  EXPECT_FALSE(state().labelOn);
}

TEST_F(Things, AScanCountsItsPartAndThenSpeaks) {
  constexpr Mission mission{Site::comms, 0};
  state().currentArea = Area::comms;
  state().missions[mission] = MissionState::underWay;
  // Two parts are left. The first scan takes one and adds a page with the count to the two of
  // plain, making 3; the second leaves 0 and has just the 2.
  state().missionItems[mission] = 2;
  const auto partsPages = [this](Key key) {
    visit([key](RoomSetup& room) {
      scanItem(room, here, {.globSet = key, .find = Find::questItem, .table = plain, .first = [](Talk& t) {
                              t.all().partsLeft();
                            }});
    });
    run();
    EXPECT_TRUE(shows("???"));
    EXPECT_EQ(scan(), Frames(25_ticks).count);
    EXPECT_TRUE(playing("sndScanSecondItem"_snd));
    // The text comes 8 ticks after the scan is complete, not with it.
    EXPECT_EQ(runUntil([this] { return box(); }), Frames(8_ticks).count);
    return readOn(*this).size();
  };
  EXPECT_EQ(partsPages("com_conduit"_key), 3);
  EXPECT_EQ(partsPages("com_laptop"_key), 2) << "the last part has no count to give";
  EXPECT_EQ(state().missionItems[mission], 0);
}

TEST_F(Things, UntilTheFirstScanAThingsLabelSaysHowInTheWordsOfTheControls) {
  const auto label = [this](Key key) {
    visit([key](RoomSetup& room) { scanItem(room, here, {.globSet = key, .table = plain}); });
    run();
    return state().labelMe;
  };
  EXPECT_THAT(label("com_tarp1"_key), testing::StartsWith("??? Hold Space, or click and hold"));

  // The first completed scan, though of another thing, is what shortens the later label.
  label("com_tarp1"_key);
  scan();
  EXPECT_GE(runUntil([this] { return box(); }), 0);
  readOn(*this);
  EXPECT_EQ(label("com_book1"_key), "??? ") << "once is enough";
}

TEST_F(Things, AScanCutShortLeavesNothingBehind) {
  // Letting go, walking off, leaving the room and pausing. Pausing comes last, as nothing here
  // resumes the game.
  const std::function<void()> interruptions[] = {
      [this] { hold(scanKey, false); }, [this] { game().player->position = elsewhere; },
      [this] { visit([](RoomSetup&) {}); }, [this] { press(pauseKey); }};
  state().pauseReady = true;
  for (const auto& interrupt : interruptions) {
    visit([](RoomSetup& room) { scanItem(room, here, {.globSet = "com_tarp1"_key, .table = plain}); });
    hold(scanKey);
    // Just short of the 25 ticks that a scan takes, so that nearly a whole scan has to be undone.
    run(23_ticks);
    ASSERT_EQ(state().scanning, Scan::running);
    interrupt();
    run(2_frames);
    EXPECT_EQ(state().scanning, Scan::none);
    EXPECT_EQ(state().scanVal, 100);
    EXPECT_FALSE(playing("sndScan"_snd));
    EXPECT_FALSE(progress().touched("com_tarp1"_key));
    hold(scanKey, false);
    run(5_ticks);
  }
}

TEST_F(Things, LeavingTheRoomBetweenAScansFlashAndItsTextLeavesNoHoldOnControl) {
  visit([](RoomSetup& room) { scanItem(room, here, {.globSet = "com_tarp1"_key, .table = plain}); });
  scan();
  ASSERT_EQ(state().scanning, Scan::complete);
  game().goTo(testRoom);  // as a return to the title from the pause menu can, before the text comes
  run();
  // Control is held for the coming text, and the change of room must give it back.
  EXPECT_EQ(state().holds.strays(), "");
  EXPECT_FALSE(state().cc_control());
}

TEST_F(Things, OfTwoItemsInReachOneOwnsTheScan) {
  visit([](RoomSetup& room) {
    // Both lie on the same spot. If both answered, bodyCount would be 2 after the first scan
    // already, and not 1.
    for (const Key key : {"com_tarp1"_key, "com_book1"_key})
      scanItem(room, here, {.globSet = key, .find = Find::bodyItem, .table = plain});
  });
  for (const int bodies : {1, 2}) {
    EXPECT_EQ(scan(), Frames(25_ticks).count);
    readOn(*this);
    EXPECT_EQ(state().bodyCount, bodies);
    EXPECT_EQ(progress()["com_tarp1"_key] + progress()["com_book1"_key], bodies);
  }
}

TEST_F(Things, AScannedItemIsReadAgainOnlyIfItAllows) {
  // With 2 stored the thing counts as already scanned, so use() rather than scan() reads it.
  progress().set("com_tarp1"_key, 2);
  for (const bool lookAgain : {false, true}) {
    visit([=](RoomSetup& room) {
      scanItem(room, here, {.globSet = "com_tarp1"_key, .table = plain, .lookAgain = lookAgain});
    });
    use();
    EXPECT_TRUE(shows("Crate"));
    EXPECT_EQ(readOn(*this), lookAgain ? Pages{"Still a crate."} : Pages{});
  }
}

TEST_F(Things, AScannedItemMayGoByAnotherNameOnceRead) {
  const std::pair<Renamed, const char*> cases[] = {
      {Renamed::never, "Crate"}, {Renamed::otherLabel, "Open crate"}, {Renamed::lookAt, "Look at Crate"}};
  for (const auto& each : cases) {
    // Put back for each case, or the thing would count as read from the second case on.
    progress().set("com_tarp1"_key, 0);
    visit([&](RoomSetup& room) {
      scanItem(room, here, {.globSet = "com_tarp1"_key, .table = plain, .renamed = each.first});
    });
    scan();
    EXPECT_EQ(state().labelMe, "Crate");
    readOn(*this);
    EXPECT_EQ(state().labelMe, each.second);
  }
}

TEST_F(Things, AThingThatGoesLetsGoOfTheLabel) {
  visit([](RoomSetup& room) {
    // Both items lie under the player and the first holds the label. If it kept the label when
    // removed, "Notes" would never show.
    item(room, here, {.table = plain});
    item(room, here, {.table = asking});
  });
  run();
  game().world.find<objIntItem>()->remove();
  run();
  EXPECT_EQ(state().labelMe, "Notes");
}

TEST_F(Things, AHotspotLeavesOnlyOnItsOwnPress) {
  blank("cutTakeItem"_room);
  visit([](RoomSetup& room) {
    hotspot(room, here, {.myLabel = plain, .whichRoom = "cutTakeItem"_room, .bringMeBack = true});
  });
  speak(plain);
  readOn(*this);
  // A fade that the hotspot did not begin, together with a press too soon after a text, must not
  // make it leave. The 60 ticks waited are well over the 25 that its own exit takes.
  startFade(game());
  press(xKey);
  EXPECT_EQ(runUntilIn("cutTakeItem"_room, 60_ticks), -1);

  use();
  EXPECT_TRUE(state().cc_control());
  EXPECT_NEAR(runUntilIn("cutTakeItem"_room), Frames(25_ticks).count, 1);
  EXPECT_EQ(state().returnPoint.room, testRoom);
}

}  // namespace
}  // namespace vq::test
