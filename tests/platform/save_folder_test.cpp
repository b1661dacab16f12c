#include "platform/save_folder.h"

#include <gmock/gmock.h>

#include "platform/disk_store.h"
#include "support/folders.h"

namespace platform {
namespace {

using namespace std::string_literals;
using enum rt::SaveRequest::Kind;
using rt::SaveFiles;

const SaveFiles older{{"main", "day 1\0"s}, {"items", "none"}, {"options", "quiet"}};
const SaveFiles old{{"main", "day 2\0"s}, {"items", "wire"}, {"options", "loud"}};
const SaveFiles fresh{{"main", "day 3\0"s}, {"items", "wire, fuel"}, {"options", "louder"}};

rt::SaveRequest request(rt::SaveRequest::Kind kind, SaveFiles files = fresh) {
  return {kind, {.name = "slot"}, std::move(files)};
}

/// What a new run of the game would find: the current set and the previous one.
using Sets = std::pair<SaveFiles, SaveFiles>;

Sets found(const support::TempFolder& root) {
  const SaveFolder folder(root.path());
  return {folder.perform(request(load)).files, folder.perform(request(loadPrevious)).files};
}

TEST(SaveFolder, AFaultAtAnyStepLeavesTheOldSetOrTheNew) {
  const struct {
    rt::SaveRequest change;
    Sets after;
  } cases[] = {
      {request(save), {fresh, old}},
      {request(amend, {{"options", "mute"}}),
       {{{"main", old.at("main")}, {"items", "wire"}, {"options", "mute"}}, older}},
      {request(setAside, {{"main", ""}, {"items", ""}}), {{{"options", "loud"}}, older}},
  };
  for (const auto& [change, after] : cases)
    // Nothing is tidied after a fault, so the disk is as a kill at that step would leave it.
    for (int faultAt = 0, steps = 1; faultAt < steps; ++faultAt) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(change.kind) << ", step " << faultAt);
      const support::TempFolder root;
      SaveFolder folder(root.path());
      for (const SaveFiles& files : {older, old}) folder.perform(request(save, files));
      steps = 0;
      folder.beforeChange = [&] {
        if (steps++ == faultAt) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
      };
      const rt::SaveNotice notice = folder.perform(change);
      if (steps > faultAt) ++steps;

      const Sets left = found(root);
      if (notice.ok) {
        EXPECT_EQ(left, after);
      } else {
        EXPECT_THAT(left, testing::AnyOf(Sets{old, older}, after));
        EXPECT_NE(notice.error, "");
      }

      ASSERT_TRUE(SaveFolder(root.path()).perform(request(save, older)).ok);
      EXPECT_EQ(found(root), Sets(older, left.first));
      EXPECT_EQ(root.read("slot/main"), older.at("main"));
      if (change.kind == setAside && left == after) {
        EXPECT_EQ(root.read("slot.aside-1/main"), old.at("main"));
      }
    }
}

TEST(SaveFolder, KeepsEverySetThatWasSetAsideAndThePlayersOwnFiles) {
  const support::TempFolder root;
  const SaveFolder folder(root.path());
  root.write("slot/backup/main", "mine");
  for (const SaveFiles& files : {older, old}) {
    folder.perform(request(amend, files));
    folder.perform(request(setAside));
  }
  EXPECT_EQ(root.read("slot.aside-1/items"), "none");
  EXPECT_EQ(root.read("slot.aside-2/items"), "wire");
  EXPECT_EQ(root.read("slot/backup/main"), "mine");
}

TEST(SaveFolder, TellsNoSaveFromOneThatCannotBeReadOrWritten) {
  const support::TempFolder root;
  const rt::SaveNotice nothing = SaveFolder(root / "new").perform(request(load));
  EXPECT_TRUE(nothing.ok);
  EXPECT_TRUE(nothing.files.empty());

  root.write("slot/main/in the way", "");
  EXPECT_FALSE(SaveFolder(root.path()).perform(request(load)).ok);
  root.write("file", "");
  EXPECT_FALSE(SaveFolder(root / "file").perform(request(save)).ok);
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
    store.submit(request(save));
  }
  EXPECT_EQ(found(root), Sets(fresh, old));
}

}  // namespace
}  // namespace platform
