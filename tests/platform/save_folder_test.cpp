/*
 * Checks what SaveFolder leaves on disk after saves, amendments and fallbacks, whether they run
 * through or a FaultyDisk breaks them off, and how DiskStore works through a queue of the same
 * requests. A typical test lays down known sets with saveInTurn, acts through a SaveFolder or
 * DiskStore of its own, then reads the outcome back with found. State passes between these steps
 * through the files in the temporary folder, not through shared objects. One SaveFolder at a time
 * may write to a folder, so each writer must be gone before the next starts, while found only
 * loads and may run beside one.
 */
#include "platform/save_folder.h"

#include <sys/stat.h>

#include <gmock/gmock.h>

#include "platform/disk_store.h"
#include "platform/faulty_disk.h"
#include "support/folders.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using enum rt::SaveRequest::Kind;
using rt::SaveFiles;
using Fault = rt::SaveNotice::Fault;
using support::FaultyDisk;

// The three sets differ in every file, so a mixture of two sets equals none of them. The s suffix
// keeps the zero byte inside the string: "day 1\0"s is 6 bytes long, and a store that stopped at
// the zero would return 5.
const SaveFiles older{{"main", "day 1\0"s}, {"items", "none"}, {"options", "quiet"}};
const SaveFiles old{{"main", "day 2\0"s}, {"items", "wire"}, {"options", "loud"}};
const SaveFiles fresh{{"main", "day 3\0"s}, {"items", "wire, fuel"}, {"options", "louder"}};

// Loads carry fresh as well, through the default argument. A test that loads fresh has therefore
// to get it from disk, not from its own request.
rt::SaveRequest request(rt::SaveRequest::Kind kind, SaveFiles files = fresh) {
  return {kind, {.name = "slot"}, std::move(files)};
}

/// What a new run of the game would find: the current set and the previous one.
using Sets = std::pair<SaveFiles, SaveFiles>;

// Opens its own SaveFolder on the default disk, so faults set on a test's FaultyDisk don't affect
// what is read here.
Sets found(const support::TempFolder& root) {
  SaveFolder folder(root.path());
  const rt::SaveNotice current = folder.perform(request(load)),
                       previous = folder.perform(request(loadPrevious));
  EXPECT_TRUE(current.ok && previous.ok) << current.error << previous.error;
  return {current.files, previous.files};
}

/// Every file under the folder, by its path there.
std::map<std::string, std::string> everything(const support::TempFolder& root) {
  std::map<std::string, std::string> files;
  // Folders get an entry too, so an empty folder that appears or vanishes changes the map.
  for (const auto& entry : fs::recursive_directory_iterator(root.path()))
    files[fs::relative(entry.path(), root.path()).string()] =
        entry.is_regular_file() ? root.read(fs::relative(entry.path(), root.path())) : "(folder)";
  return files;
}

/// The disk with no faults, and without waiting for its syncs.
std::shared_ptr<platform::SaveDisk> quickDisk() { return std::make_shared<FaultyDisk>(); }

// The last set given ends up current and the one before it previous: {older, old} leaves Sets{old,
// older}. The SaveFolder goes out of scope on return, which lets the caller open one that may
// write.
void saveInTurn(const support::TempFolder& root, std::initializer_list<SaveFiles> sets) {
  SaveFolder folder(root.path(), quickDisk());
  for (const SaveFiles& files : sets) ASSERT_TRUE(folder.perform(request(save, files)).ok);
}

TEST(SaveFolder, AFaultOrAKillAtAnyStepLeavesTheNewSetOrTheOneBefore) {
  const Sets before{old, older};
  SaveFiles amended = old;
  amended["options"] = "mute";
  // Each result is (current, previous), starting from (old, older). A save pushes old into second
  // place and drops older; an amendment changes one file of the current set and leaves the
  // previous one alone; a fallback makes older current, with nothing behind it.
  const struct {
    rt::SaveRequest change;
    Sets after;
  } cases[] = {
      {request(save), {fresh, old}},
      {request(amend, {{"options", "mute"}}), {amended, older}},
      {request(fallBack, {}), {older, {}}},
  };
  // Ends the step loop: faultAt rises until a run finishes without meeting its fault. If steps 0
  // to 4 fault, the run at 5 is undisturbed and is the last. The flag is then false, so the next
  // loop needs its faultAt == 0 test to start at all.
  bool reached = false;
  for (const auto& [change, after] : cases)
    for (const bool kill : {false, true})
      for (int faultAt = 0; faultAt == 0 || reached; ++faultAt) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(change.kind) << ", step " << faultAt
                                        << (kill ? ", killed" : ", failed"));
        const support::TempFolder root;
        saveInTurn(root, {older, old});
        rt::SaveNotice notice;
        {
          auto disk = std::make_shared<FaultyDisk>();
          disk->failAt = faultAt;
          disk->kill = kill;
          disk->error = std::errc::io_error;
          // The SaveFolder is a temporary that dies with this statement, so the folder is free
          // again before found and the next save open it. The disk is held separately so that its
          // faulted flag can still be read.
          notice = SaveFolder(root.path(), disk).perform(change);
          reached = disk->faulted;
        }
        const Sets left = found(root);
        // Only a reported success without a kill pins down the result. After a failure or a kill
        // either whole state is allowed, but never a blend of the two.
        if (notice.ok && !kill) {
          EXPECT_EQ(left, after);
        } else {
          EXPECT_THAT(left, testing::AnyOf(before, after));
        }
        if (!notice.ok) {
          EXPECT_NE(notice.error, "");
        }

        // Whatever was left, the next save finishes the job.
        ASSERT_TRUE(SaveFolder(root.path(), quickDisk()).perform(request(save, older)).ok);
        // Whichever set survived as current must now be the previous one: after a save cut off
        // early that is old, after one that got through it is fresh.
        EXPECT_EQ(found(root), Sets(older, left.first));
        // Read directly, because found would also be satisfied by a set still lying under another
        // name.
        EXPECT_EQ(root.read("slot/main"), older.at("main"));
        if (change.kind == fallBack && left == after) {
          EXPECT_EQ(root.read("slot.aside-1/main"), old.at("main"));
        }
      }
}

TEST(SaveFolder, AReadThatFailsIsTriedAgainAndMovesNothing) {
  bool reached = false;
  // One failure must be absorbed by a retry, whereas readTries failures in a row may use up the
  // attempts and surface as an error.
  for (const int failures : {1, SaveFolder::readTries})
    for (int faultAt = 0; faultAt == 0 || reached; ++faultAt) {
      SCOPED_TRACE(testing::Message() << failures << " failures from step " << faultAt);
      const support::TempFolder root;
      saveInTurn(root, {older, old});
      root.write("slot.saved/main", "left by a write that was cut short");
      // Taken after the partial slot.saved is added, so the comparison at the end also proves that
      // a load leaves such a leftover where it is.
      const auto files = everything(root);

      auto disk = std::make_shared<FaultyDisk>();
      disk->failAt = faultAt;
      disk->failures = failures;
      disk->error = std::errc::io_error;
      SaveFolder folder(root.path(), disk);
      const rt::SaveNotice notice = folder.perform(request(load));
      reached = disk->faulted;
      if (notice.ok) {
        EXPECT_EQ(notice.files, old);
      } else {
        EXPECT_EQ(failures, SaveFolder::readTries);
        EXPECT_EQ(notice.fault, Fault::unreadable);
        EXPECT_THAT(notice.error, testing::HasSubstr("Input/output error"));
      }
      EXPECT_EQ(everything(root), files);
    }
}

TEST(SaveFolder, StrayEntriesAreMovedAsideNotObeyed) {
  const struct {
    const char* what;
    // Runs on a folder that holds old as current and older as previous.
    std::function<void(const support::TempFolder&)> stray;
    // Null where no warning naming the entry is required.
    const char* strayName;
    bool currentReadable = true;  ///< Otherwise the load says that the set is damaged.
  } cases[] = {
      {"an empty folder of a committed name", [](auto& root) { fs::create_directory(root / "slot.saved"); },
       "slot.saved"},
      {"another", [](auto& root) { fs::create_directory(root / "slot.amended"); }, "slot.amended"},
      {"a set that lacks a file", [](auto& root) { root.write("slot.saved/main", "day 9"); }, "slot.saved"},
      {"an older version's cleared set", [](auto& root) { root.write("slot.cleared/options", "loud"); },
       "slot.cleared"},
      {"a file for the previous set",
       [](auto& root) {
         fs::remove_all(root / "slot.previous");
         root.write("slot.previous", "");
       },
       "slot.previous"},
      {"a file for a committed set", [](auto& root) { root.write("slot.saved", ""); }, "slot.saved"},
      {"a file for the draft", [](auto& root) { root.write("slot.draft", ""); }, nullptr},
      {"a file for the current set",
       [](auto& root) {
         // Moves old into the previous set's place and puts a plain file under the current name.
         // Old is then still the set that must come second after the next save, as in the other
         // cases.
         fs::rename(root / "slot", root / "slot.previous.tmp");
         fs::remove_all(root / "slot.previous");
         fs::rename(root / "slot.previous.tmp", root / "slot.previous");
         root.write("slot", "");
       },
       "slot", false},
  };
  for (const auto& [what, stray, strayName, currentReadable] : cases) {
    SCOPED_TRACE(what);
    const support::TempFolder root;
    saveInTurn(root, {older, old});
    stray(root);

    SaveFolder folder(root.path());
    const rt::SaveNotice loaded = folder.perform(request(load));
    if (currentReadable) {
      EXPECT_EQ(loaded.files, old);
    } else {
      EXPECT_THAT(loaded.damage, testing::HasSubstr("not a folder"));
      EXPECT_EQ(folder.perform(request(loadPrevious)).files, old);
    }
    const rt::SaveNotice saved = folder.perform(request(save));
    ASSERT_TRUE(saved.ok) << saved.error;
    if (strayName) {
      EXPECT_THAT(saved.warning, testing::HasSubstr(strayName));
    }
    EXPECT_EQ(found(root).first, fresh);
    EXPECT_EQ(found(root).second, old);
    ASSERT_TRUE(folder.perform(request(save, older)).ok) << "and the next save too";
  }
}

TEST(SaveFolder, ReadsOnlyFilesOfASaveSize) {
  // A plain read would wait on a pipe that has no writer and would never reach the end of
  // /dev/zero, so a missing check shows up as a hang here, not as a failed expectation.
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
      {"a huge file", [](const fs::path& file) { fs::resize_file(file, SaveFolder::largestFile + 1); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    const support::TempFolder root;
    saveInTurn(root, {older, old});
    // mkfifo and create_symlink need the name to be free, while resize_file needs an existing
    // file, hence the empty one written for that case.
    fs::remove(root / "slot/main");
    if (std::string(what) == "a huge file") root.write("slot/main", "");
    make(root / "slot/main");
    SaveFolder folder(root.path());
    const rt::SaveNotice notice = folder.perform(request(load));
    // Damage is reported beside a successful load, not as a failed one.
    EXPECT_TRUE(notice.ok);
    EXPECT_NE(notice.damage, "");
    EXPECT_FALSE(notice.files.contains("main"));
    ASSERT_TRUE(folder.perform(request(save)).ok) << "nor does it stop a save";
  }
}

TEST(SaveFolder, NeedsRoomForTwoSetsAndGetsPastWhatItCannotRemove) {
  const support::TempFolder root;
  saveInTurn(root, {older, old});
  auto disk = std::make_shared<FaultyDisk>();
  disk->root = root.path();
  disk->room = 45;  // bytes: two sets of these, but not three
  SaveFolder folder(root.path(), disk);
  // The contents take 22 bytes for fresh and 14 for old, so two sets need 36. A third would bring
  // the total to at least 50, over the 45 allowed, so each save has to clear the oldest set before
  // it writes the new one.
  for (int n = 0; n < 4; ++n) ASSERT_TRUE(folder.perform(request(save, n % 2 ? old : fresh)).ok);

  // As if another user had left the previous set.
  disk->room.reset();
  root.write("slot.previous/not mine", "");
  const rt::SaveNotice stuck = folder.perform(request(save, older));
  ASSERT_TRUE(stuck.ok) << stuck.error;
  EXPECT_THAT(stuck.warning, testing::HasSubstr("Permission denied"));
  // The set that can't be removed is renamed out of the way with its contents, which frees the
  // previous set's name.
  EXPECT_EQ(root.read("slot.aside-1/not mine"), "");
  const rt::SaveNotice next = folder.perform(request(save));
  EXPECT_TRUE(next.ok);
  EXPECT_EQ(next.warning, "") << "it is said once";
  EXPECT_EQ(found(root), Sets(fresh, older));
}

TEST(SaveFolder, KeepsEverySetThatFellBackAndThePlayersOwnFiles) {
  const support::TempFolder root;
  SaveFolder folder(root.path());
  for (const SaveFiles& files : {older, old, fresh}) ASSERT_TRUE(folder.perform(request(save, files)).ok);
  root.write("slot/backup/main", "mine");
  ASSERT_TRUE(folder.perform(request(amend, {{"options", "mute"}})).ok);
  // The first fallback puts the amended fresh set in aside-1, the second puts old in aside-2, and
  // the third finds nothing left and still succeeds. The set older was already dropped when fresh
  // was saved.
  for (int times = 0; times < 3; ++times) ASSERT_TRUE(folder.perform(request(fallBack, {})).ok);
  EXPECT_EQ(root.read("slot.aside-1/main"), fresh.at("main"));
  EXPECT_EQ(root.read("slot.aside-1/backup/main"), "mine");
  EXPECT_EQ(root.read("slot.aside-2/main"), old.at("main"));
  EXPECT_EQ(found(root), Sets());
}

TEST(SaveFolder, TellsNoSaveFromAFolderThatCannotBeUsed) {
  const support::TempFolder root;
  const rt::SaveNotice nothing = SaveFolder(root / "new").perform(request(load));
  EXPECT_TRUE(nothing.ok);
  EXPECT_TRUE(nothing.files.empty());

  root.write("file", "");
  for (const auto kind : {load, save}) {
    const rt::SaveNotice notice = SaveFolder(root / "file").perform(request(kind));
    EXPECT_EQ(notice.fault, Fault::unusable);
    EXPECT_EQ(notice.error, "the save folder is a file");
  }
  // 300 characters exceed the usual limit of 255 bytes for one file name.
  const rt::SaveNotice tooLong = SaveFolder(root / std::string(300, 'x')).perform(request(save));
  EXPECT_EQ(tooLong.fault, Fault::unusable);
  EXPECT_THAT(tooLong.error, testing::HasSubstr("File name too long"));

  for (const std::errc error : {std::errc::no_space_on_device, std::errc::read_only_file_system}) {
    auto disk = std::make_shared<FaultyDisk>();
    disk->error = error;
    disk->failWrites = true;
    const rt::SaveNotice refused = SaveFolder(root.path(), disk).perform(request(save));
    EXPECT_EQ(refused.fault, Fault::refused);
    EXPECT_EQ(found(root), Sets()) << refused.error;
  }
}

TEST(SaveFolder, TheSecondProgramOnAFolderMayOnlyRead) {
  const support::TempFolder root;
  saveInTurn(root, {old});
  {
    SaveFolder first(root.path());
    EXPECT_FALSE(first.perform(request(load)).held);
    SaveFolder second(root.path());
    const rt::SaveNotice read = second.perform(request(load));
    EXPECT_TRUE(read.held);
    EXPECT_EQ(read.files, old);
    EXPECT_EQ(second.perform(request(save)).fault, Fault::held);
    EXPECT_TRUE(first.perform(request(save)).ok);
  }
  // Succeeds only if the first SaveFolder gave up its hold on leaving the scope above.
  saveInTurn(root, {older});
  EXPECT_EQ(found(root), Sets(older, fresh));

  // Before there is anything to read.
  SaveFolder first(root / "new"), second(root / "new");
  EXPECT_FALSE(first.perform(request(load)).held);
  EXPECT_TRUE(second.perform(request(load)).held);
}

TEST(DiskStore, AnswersInOrderAndFinishesItsWorkBeforeItGoes) {
  const support::TempFolder root;
  {
    DiskStore store(root.path());
    const int saving = store.submit(request(save, old)), loading = store.submit(request(load));
    store.wait();
    EXPECT_EQ(store.poll()->id, saving);
    const rt::SaveNotice loaded = store.poll().value();
    EXPECT_EQ(loaded.id, loading);
    EXPECT_EQ(loaded.files, old);
    EXPECT_FALSE(store.poll());
    // Submitted without a wait, so the store's destructor has to complete it before found looks.
    store.submit(request(save));
  }
  EXPECT_EQ(found(root), Sets(fresh, old));
}

TEST(DiskStore, WritesNothingThatItsCheckRefusesAndSaysWhy) {
  const support::TempFolder root;
  saveInTurn(root, {older, old});
  std::vector<rt::SaveFiles> checked;
  {
    DiskStore store(root.path());
    rt::SaveRequest refused = request(save);
    // The check returns the reason for refusing, and an empty string lets the write go ahead. It
    // fills checked by reference, so that vector is declared outside the store's scope and
    // outlives the queued request.
    refused.check = [&](const SaveFiles& files) {
      checked.push_back(files);
      return std::string("it would not load");
    };
    store.submit(std::move(refused));
    rt::SaveRequest passed = request(amend, older);
    passed.check = [](const SaveFiles&) { return std::string(); };
    store.submit(std::move(passed));
    store.wait();
    const rt::SaveNotice notice = store.poll().value();
    EXPECT_FALSE(notice.ok);
    EXPECT_EQ(notice.fault, rt::SaveNotice::Fault::refused);
    EXPECT_EQ(notice.error, "it would not load");
    EXPECT_TRUE(store.poll().value().ok);
  }
  EXPECT_EQ(checked, std::vector{fresh});
  // The amendment replaces all three files of the current set and leaves the previous one, older,
  // in place. Had the refused save been written, old would stand second instead.
  EXPECT_EQ(found(root), Sets(older, older));
}

}  // namespace
}  // namespace platform
