/*
 * Drives saving, boot loading, starting over and the save warning through launches of the game,
 * against a store whose failures, delays and contents the tests set. Data goes from the game's
 * state through a checkpoint room into store.files, and from there back into the state on the way
 * to the title. The store also has previous, the set a boot can fall back on, and aside, where
 * damaged sets end up.
 */
#include "game/save/save_manager.h"

#include <gmock/gmock.h>

#include "launch.h"

namespace vq::test {
namespace {

using testing::HasSubstr;

rt::SaveFiles morningOf(int day) {
  Launch launch;
  launch.saveMorningOf(day);
  return launch.store.files;
}

TEST(SaveManager, SaysWhenASaveFailedAndTriesAgain) {
  Launch launch;
  launch.store.failWrites = true;
  launch.saveMorningOf(2);
  EXPECT_TRUE(launch.shows("Saving failed"));
  EXPECT_EQ(launch.state().checkSave, Checkpoint::home);

  launch.store.failWrites = false;
  launch.visit("colAPlayerRoom"_room);
  EXPECT_TRUE(launch.stored().resumable());
}

TEST(SaveManager, WritesNoSetThatWouldNotLoadAndSaysSo) {
  Launch launch;
  launch.saveMorningOf(2);
  // A copy, since store.files is the live set: a reference would compare it with itself at the end
  // and hide a partial write.
  const rt::SaveFiles good = launch.store.files;
  // No launch takes a game with two missions under way.
  launch.state().dayTime = DayTime::mission;
  launch.state().missions[{Site::comms, 0}] = MissionState::underWay;
  launch.state().missions[{Site::domes, 0}] = MissionState::underWay;
  launch.visit("commsStart"_room);
  EXPECT_TRUE(launch.shows("Saving failed"));
  EXPECT_EQ(launch.store.files, good);
}

TEST(SaveManager, TheLandingMakesUpForAFailedMorningSave) {
  Launch launch;
  launch.store.failWrites = true;
  launch.saveMorningOf(1);
  launch.store.failWrites = false;
  launch.state().dayTime = DayTime::mission;
  launch.state().missions[{Site::comms, 0}] = MissionState::underWay;
  launch.visit("commsStart"_room);
  // The failed morning leaves its request for home pending. What lands in the store has to be the
  // mission's start and not that older request.
  EXPECT_EQ(launch.stored().state.checkSave, Checkpoint::missionStart);
}

TEST(SaveManager, AnOptionsRequestAtAnyMomentLosesNeitherSave) {
  // Twenty launches, with the key pressed 0, 3, 6 and so on up to 57 frames after arrival, so that
  // the request meets the morning save at different stages. The rooms are entered with arriveIn
  // because visit would wait that save out first.
  for (int frame = 0; frame < 60; frame += 3) {
    SCOPED_TRACE(frame);
    Launch launch;
    launch.store.delay = 10;
    launch.state().pauseReady = true;
    launch.state().dayTime = DayTime::waking;
    launch.arriveIn("colAPlayerRoom"_room);
    launch.run(Frames{frame});
    launch.press(rt::Key::f4);
    launch.run(70_ticks);
    EXPECT_TRUE(launch.stored().resumable());
    EXPECT_THAT(launch.store.files[optionsFile], HasSubstr("global.winMode=1"));
    EXPECT_TRUE(launch.state().canPause);
  }
}

TEST(SaveManager, CancelsUnderTheNoSaveMarker) {
  Launch launch;
  launch.state().pauseReady = true;
  launch.state().dayTime = DayTime::waking;
  launch.arriveIn("colAPlayerRoom"_room);
  launch.game().spawn<objDontSave>();
  launch.press(rt::Key::f4);
  launch.run(50_ticks);
  // An empty store shows that both writes were dropped, the room's morning save and the options
  // save behind the key.
  EXPECT_TRUE(launch.store.files.empty());
  EXPECT_TRUE(launch.state().canPause);
}

TEST(SaveManager, ClosingTheWindowWaitsForAnAnnouncedSave) {
  Launch launch;
  launch.store.delay = 10;
  launch.state().dayTime = DayTime::waking;
  launch.arriveIn("colAPlayerRoom"_room);
  launch.run(8_ticks);
  launch.host.window.closeRequested = true;
  // The wait has to be longer than 10 frames and end within 15. Quitting sooner would drop the
  // save that was begun, and -1 would mean that the game had not quit in that time.
  ASSERT_GT(launch.runUntil([&] { return launch.game().exit == Game::Exit::quit; }, 15_frames), 10);
  EXPECT_TRUE(launch.stored().resumable());
}

TEST(BootLoad, AFileThatOnlySetsTheLanguageIsNoDamage) {
  Launch launch(rt::SaveFiles{{mainFile, "[Localization]\nglobal.language=2"}});
  ASSERT_TRUE(launch.bootToTitle());
  EXPECT_EQ(launch.state().language, Language::french);
  EXPECT_EQ(launch.state().gameLoaded, GameLoaded::nothing);
  EXPECT_TRUE(launch.store.aside.empty());
}

TEST(BootLoad, FallsBackOnThePreviousSaveAndSetsTheDamageAsideAtTheNextSave) {
  Launch launch(morningOf(3));
  const rt::SaveFiles before = morningOf(2);
  launch.store.previous = before;
  launch.store.files[triggerFile] = "{";
  const rt::SaveFiles damaged = launch.store.files;
  ASSERT_TRUE(launch.bootToTitle());
  EXPECT_EQ(launch.state().whichDay, 2);
  EXPECT_TRUE(launch.shows("the one before it") && launch.shows("Continue"));
  EXPECT_TRUE(launch.store.aside.empty()) << "a boot load moves nothing";
  EXPECT_EQ(launch.store.files, damaged);

  launch.saveMorningOf(3);
  EXPECT_EQ(launch.store.aside.at(0), damaged);
  // The damaged set goes aside instead of moving into previous. Otherwise this save would push out
  // day 2, the one set that still loaded.
  EXPECT_EQ(launch.store.previous, before);
  EXPECT_EQ(launch.stored().state.whichDay, 3);
}

TEST(BootLoad, NeverHalfAppliesOrOverwritesADamagedSave) {
  Launch launch(morningOf(3));
  launch.store.files[itemFile] = "[]";
  launch.store.failWrites = true;
  ASSERT_TRUE(launch.bootToTitle());
  // The set was saved on day 3 and only its item file is broken, so the prologue's day shows that
  // one bad file keeps the whole set from being applied.
  EXPECT_EQ(launch.state().whichDay, prologueDay);
  EXPECT_TRUE(launch.shows("cannot be continued") && launch.shows("Play game"));

  launch.store.failWrites = false;
  launch.saveMorningOf(1);
  EXPECT_EQ(launch.store.aside.at(0).at(itemFile), "[]");
  EXPECT_TRUE(launch.stored().resumable());
}

/// Changes a few bytes, mostly into others that the formats give a meaning.
void mutate(std::string& file, rt::Random& random) {
  constexpr std::string_view telling = "0123456789-e.\"\\=[]{},:\n";
  for (int edits = random.whole(1, 3); edits > 0; --edits) {
    const std::size_t anywhere = indexOf(random.whole(0, static_cast<int>(file.size()) - 1));
    // The place just after the next = or :, where a value starts. In "ab=3,cde=1", 10 bytes long,
    // a start at 4 finds the = at 8 and gives 9, the digit 1. A start at 9 finds nothing, so npos
    // is cut down to size - 2 and the result is 9 again, the last byte. The file must keep at
    // least two bytes, as the subtraction is unsigned.
    const std::size_t value = std::min(file.find_first_of("=:", anywhere), file.size() - 2) + 1;
    switch (random.whole(0, 3)) {
      case 0: file[anywhere] = static_cast<char>(random.whole(0, 255)); break;
      case 1: file.erase(anywhere, indexOf(random.whole(1, 40))); break;
      case 2: file.insert(value, 1, random.pick(telling)); break;
      default: file[value] = static_cast<char>(random.whole('0', '9'));
    }
  }
}

TEST(BootLoad, AMutatedSaveIsPlayableOrSetAside) {
  Launch launch;
  for (const Room room : allRooms())
    if (room != "loadColA"_room && room != "loadMission"_room) launch.blank(room);
  launch.enter("titleNew"_room);
  launch.setOut({Site::comms});
  launch.state().whichCheck.room = "commsStart"_room;
  std::vector<rt::SaveFiles> originals;
  for (const Checkpoint kind :
       {Checkpoint::morning, Checkpoint::missionStart, Checkpoint::midMission, Checkpoint::missionDone})
    originals.push_back(writeSaveSet(launch.game(), kind));

  rt::Random random(7);
  int played = 0;
  for (std::size_t round = 0; round < 2000; ++round) {
    SCOPED_TRACE(round);
    constexpr const char* targets[] = {mainFile, itemFile, mainFile, triggerFile, optionsFile};
    // Five targets and four originals share no factor, so 20 rounds go through every pairing and
    // 2000 rounds meet each one 100 times. The main file is listed twice and gets 800 of the
    // rounds.
    const char* target = targets[round % std::size(targets)];
    rt::SaveFiles files = originals[round % originals.size()];
    // The manifest would find every change; the values have to as well.
    files.erase(manifestFile);
    mutate(files[target], random);
    launch.store.files = files;
    launch.store.aside.clear();

    bool loaded = false;
    launch.game().ensure<objPSSaver>().load([&] { loaded = true; });
    ASSERT_GE(launch.runUntil([&] { return loaded; }, 10_frames), 0);
    ASSERT_EQ(launch.store.files, files) << "a boot load moves nothing";
    if (launch.state().gameLoaded != GameLoaded::waiting) continue;
    const Room loading = loadingRoomFor(launch.state());
    launch.enter(loading);
    ASSERT_GE(launch.runUntil([&] { return launch.game().room() != loading; }, 300_frames), 0);
    ++played;
  }
  // Guards the test itself: if nearly every mutated set were refused, the loop would pass with
  // hardly a game played.
  EXPECT_GT(played, 500);
}

TEST(StartOver, WipesTheSaveAndRestartsHoweverTheLoadersFadeFalls) {
  for (const int storeDelay : {0, 15, 22, 30, 50, 100}) {
    SCOPED_TRACE(storeDelay);
    Launch launch(morningOf(3));
    ASSERT_TRUE(launch.bootToTitle());
    launch.game().options.musicVol = 0.5;
    launch.state().language = Language::japanese;
    launch.store.delay = storeDelay;
    // Asked for right before the reset, so with a slow store this write can still be under way
    // when the wipe begins.
    requestOptionsSave(launch.game());
    launch.game().goTo("saveReset"_room);
    ASSERT_GE(launch.runUntilIn("setup"_room), 0);
    ASSERT_TRUE(launch.bootToTitle());
    EXPECT_EQ(launch.state().gameLoaded, GameLoaded::nothing);
    EXPECT_EQ(launch.state().whichDay, prologueDay);
    EXPECT_EQ(launch.game().options.musicVol, 0.5);
    EXPECT_EQ(launch.state().language, Language::japanese) << "the language lives only in the saved game";
    EXPECT_TRUE(launch.store.aside.empty());
  }
}

TEST(StartOver, SaysSoWhenTheSaveIsStillThere) {
  Launch launch(morningOf(3));
  launch.store.failWrites = true;
  launch.game().goTo("saveReset"_room);
  ASSERT_GE(launch.runUntil([&] { return launch.shows("Could not start over"); }), 0);
  ASSERT_TRUE(launch.bootToTitle());
  EXPECT_EQ(launch.state().whichDay, 3);
}

TEST(SaveWarning, WaitsForAButtonOnAConsoleOnly) {
  Launch desktop;
  desktop.enter("saveWarn"_room);
  EXPECT_EQ(desktop.game().room(), "saveCheck"_room);

  Launch console({}, {.target = Target::xbox});
  console.host.input.feed(rt::PadNotice{0, true});
  console.enter("saveWarn"_room);
  console.press(rt::PadButton::face1);
  console.run(30_ticks);
  console.press(pauseButton);
  // -1 means the 60 ticks passed without leaving the room. Neither face1 at once nor the pause
  // button 30 ticks later counts, while face3 afterwards does.
  EXPECT_EQ(console.runUntilIn("saveCheck"_room, 60_ticks), -1);
  console.press(rt::PadButton::face3);
  EXPECT_GT(console.runUntilIn("saveCheck"_room, 60_ticks), 0);
}

}  // namespace
}  // namespace vq::test
