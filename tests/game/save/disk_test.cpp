/*
 * Runs the whole game against real save folders, through a disk that can be made to fail.
 * FolderStore turns the game's save requests into work on the folder, and Session wraps one launch
 * that can boot, save a morning and be asked what it shows. Ending a Session and opening another
 * on the same folder stands for quitting and starting again. The folder keeps the newest set in
 * kdxsave and the one before it in kdxsave.previous, and the tests check which of them a boot
 * finds after faults, damage or a second running copy.
 */
#include <gmock/gmock.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "game/content.h"
#include "game/save/save_manager.h"
#include "launch.h"
#include "platform/faulty_disk.h"
#include "support/folders.h"

// The game and its save folder together, as the player has them.

namespace vq::test {
namespace {

namespace fs = std::filesystem;
using support::FaultyDisk;

/// Answers each request at once, from a real folder.
class FolderStore : public rt::SaveStore {
 public:
  FolderStore(const fs::path& root, std::shared_ptr<platform::SaveDisk> disk)
      : folder_(root, std::move(disk)) {}

  // The work is done before this returns, yet the outcome still goes through the queue, so the
  // game learns of it only by polling. A refused request never reaches the folder but gets a
  // notice and an id like the others. Ids count up from 1.
  int submit(rt::SaveRequest request) override {
    const std::optional<rt::SaveNotice> refusal = rt::prepare(request);
    notices_.push_back(refusal ? *refusal : folder_.perform(request));
    return notices_.back().id = ++lastId_;
  }

  // Notices come out in the order of their requests, one for each call.
  std::optional<rt::SaveNotice> poll() override {
    if (notices_.empty()) return std::nullopt;
    rt::SaveNotice notice = std::move(notices_.front());
    notices_.pop_front();
    return notice;
  }

 private:
  platform::SaveFolder folder_;
  int lastId_ = 0;
  std::deque<rt::SaveNotice> notices_;
};

const Content& contentWithBareRooms() {
  // Built on the first call and shared by the sessions after it, so the baked content is loaded
  // once.
  static const Content content = [] {
    Content bare = loadContent(support::bakedFolder());
    for (const Room room : allRooms()) bare.rooms.replace(room, [](RoomSetup&) {});
    // Must follow the loop, which would otherwise empty this room as well. Its checkpoint object
    // is what makes saveMorningOf save.
    bare.rooms.replace("colAPlayerRoom"_room, [](RoomSetup& setup) { setup.add<objCTRLcheckpoint>(); });
    return bare;
  }();
  return content;
}

/// One launch of the game on the folder, in rooms that hold nothing but what saving needs.
class Session {
 public:
  explicit Session(const fs::path& root,
                   std::shared_ptr<platform::SaveDisk> disk = std::make_shared<FaultyDisk>())
      : store_(root, std::move(disk)), program_(host_, contentWithBareRooms(), {}) {
    // The saver has to exist before the title is entered and before boot asks it to load.
    game().ensure<objPSSaver>();
    run(6_ticks);
    game().goTo("titleNew"_room);
    run(1_ticks);
  }

  Game& game() { return program_.game(); }
  void run(Frames frames) {
    for (int i = 0; i < frames.count; ++i) {
      // About 60 frames a second: 1000 / 17 is 58.8.
      host_.milliseconds += 17;
      program_.runFrame();
    }
  }

  /// The day of the game that the boot load found, or nothing.
  std::optional<int> boot() {
    bool loaded = false;
    game().ensure<objPSSaver>().load([&] { loaded = true; });
    // The load answers through the callback, frames later. After 30 frames without an answer the
    // check below fails instead of the test hanging.
    for (int frame = 0; frame < 30 && !loaded; ++frame) run(1_frames);
    EXPECT_TRUE(loaded);
    if (game().state.gameLoaded != GameLoaded::waiting) return std::nullopt;
    return game().state.whichDay;
  }

  void saveMorningOf(int day) {
    State& state = game().state;
    state.whichDay = day;
    // Keeps the act in step with the day, since a set whose act belongs to another day counts as
    // damaged. It knows two acts only, which is enough for the early days used here.
    state.whichAct = day < stormDay ? 1 : 2;
    state.dayTime = DayTime::waking;
    // An earlier save of this session leaves its own kind here, and a checkpoint that is not new
    // is not saved again.
    state.checkSave = Checkpoint::home;
    game().goTo("colAPlayerRoom"_room);
    run(60_ticks);
  }

  bool shows(std::string_view words) const {
    return std::ranges::any_of(host_.picture.overlay, [&](const rt::DrawCommand& command) {
      // Commands that are not text give a null pointer and are passed over. The words must stand
      // within a single text command.
      const auto* text = std::get_if<rt::TextCommand>(&command);
      return text && text->text.find(words) != std::string::npos;
    });
  }

 private:
  FolderStore store_;
  // The members are built in this order and destroyed in reverse: the host needs the store, and
  // the program needs the host.
  rt::Host host_{bakedCatalog(), store_, 1};
  Program program_;
};

/// Saves the mornings of these days in turn.
void savedMornings(const support::TempFolder& root, std::initializer_list<int> days) {
  // The session ends with the function. If it stayed open, the next one on this folder would count
  // as a second copy and could not save.
  Session session(root.path());
  for (const int day : days) session.saveMorningOf(day);
}

TEST(SaveFolder, AGameSavedByAnOlderVersionLoadsWholeAndGainsAManifest) {
  const support::TempFolder root;
  Launch older;
  std::string lastMain;
  for (const int day : {2, 3}) {
    older.saveMorningOf(day);
    older.progress().set("com_conduit"_key, day);
    rt::SaveFiles files = writeSaveSet(older.game(), Checkpoint::morning);
    // Without its manifest the set looks like one from the older version. Day 2 goes to the
    // previous folder and day 3 to the current one, so lastMain ends up with the main file of day
    // 3.
    files.erase(manifestFile);
    lastMain = files.at(mainFile);
    for (const auto& [name, bytes] : files)
      root.write(fs::path(day == 2 ? "kdxsave.previous" : "kdxsave") / name, bytes);
  }

  Session session(root.path());
  ASSERT_EQ(session.boot(), 3);
  EXPECT_EQ(session.game().progress["com_conduit"_key], 3);
  EXPECT_EQ(session.game().progress.triggerCheck(), older.progress().triggerCheck());
  session.saveMorningOf(4);
  EXPECT_THAT(root.read("kdxsave/kdx_save_manifest.ini"), testing::HasSubstr("kdx_save_main.sav="));
  // The save of day 4 moves the old set back a place byte for byte, without adding to it.
  EXPECT_EQ(root.read("kdxsave.previous/kdx_save_main.sav"), lastMain);
  EXPECT_EQ(Session(root.path()).boot(), 4);
}

TEST(SaveFolder, NoFaultOrKillOfABootLoadARecoveryOrASaveLosesTheNewestWholeSet) {
  const struct {
    const char* what;
    bool damaged;  ///< The newest set is damaged, and the game falls back on the one before.
    int loaded;    ///< Also what the next boot loads if the new save was not committed.
  } cases[] = {
      {"a save", false, 3},
      {"a recovery and a save", true, 2},
  };
  for (const auto& [what, damaged, loaded] : cases)
    for (const bool kill : {false, true})
      for (int faultAt = 0, reached = true; reached; ++faultAt) {
        SCOPED_TRACE(testing::Message()
                     << what << (kill ? ", killed" : ", failed") << " at step " << faultAt);
        const support::TempFolder root;
        savedMornings(root, {2, 3});
        // A progress value of 2.5 is no whole number, so day 3 counts as damaged and the boot has
        // to fall back on day 2.
        if (damaged) root.write("kdxsave/kdx_save_dstriggercheck.sav", "{\"cav_trDone1\":2.5}");

        std::optional<int> first;
        {
          auto disk = std::make_shared<FaultyDisk>();
          disk->failAt = faultAt;
          disk->kill = kill;
          disk->error = std::errc::io_error;
          Session session(root.path(), disk);
          first = session.boot();
          session.saveMorningOf(4);
          // Read only after the save, so that the steps of load, recovery and save all count.
          reached = disk->faulted;
        }
        // One failed read is read again.
        if (!kill || !reached) {
          ASSERT_EQ(first, loaded);
        }

        const std::optional<int> next = Session(root.path()).boot();
        // Either the save of day 4 was committed or the older set still stands; no boot at all, or
        // any other day, would mean a loss.
        EXPECT_THAT(next, testing::AnyOf(4, loaded));
        if (damaged && next == 4) {
          // The damaged set is put aside with its content unchanged, not deleted, once a new save
          // takes its place.
          EXPECT_EQ(root.read("kdxsave.aside-1/kdx_save_dstriggercheck.sav"), "{\"cav_trDone1\":2.5}");
        }
      }
}

TEST(SaveFolder, ThePlayerIsToldWhatWentWrong) {
  const struct {
    const char* what;
    std::function<void(const support::TempFolder&, FaultyDisk&)> fault;
    const char* told;
    const char* detail = "";
  } cases[] = {
      {"a full disk", [](auto&, FaultyDisk& disk) { disk.failWrites = true; }, "Saving failed"},
      {"a folder that cannot be written",
       [](auto&, FaultyDisk& disk) {
         disk.failWrites = true;
         disk.error = std::errc::read_only_file_system;
       },
       "Saving failed"},
      {"a disk that cannot be read",
       [](auto&, FaultyDisk& disk) {
         disk.failAt = 0;
         disk.kill = true;
         disk.error = std::errc::io_error;
       },
       "could not be read"},
      {"an old set that cannot be removed",
       [](const support::TempFolder& root, FaultyDisk&) { root.write("kdxsave.previous/not mine", ""); },
       "moved aside"},
      {"a file in the place of the save folder",
       [](const support::TempFolder& root, FaultyDisk&) {
         // The real folder is kept under another name while an empty file takes its path. The end
         // of the loop puts it back.
         fs::rename(root.path(), root.path().string() + ".moved");
         std::ofstream(root.path()) << "";
       },
       "cannot save", "the save folder is a file"},
  };
  for (const auto& [what, fault, told, detail] : cases) {
    SCOPED_TRACE(what);
    const support::TempFolder root;
    savedMornings(root, {2});
    auto disk = std::make_shared<FaultyDisk>();
    // The fault comes after day 2 is safely stored and before the session opens, so both the boot
    // and the save meet it.
    fault(root, *disk);
    Session session(root.path(), disk);
    session.boot();
    session.saveMorningOf(3);
    EXPECT_TRUE(session.shows(told));
    EXPECT_TRUE(session.shows(detail));
    if (fs::is_regular_file(root.path())) {
      fs::remove(root.path());
      fs::rename(root.path().string() + ".moved", root.path());
    }
  }
}

TEST(SaveFolder, ASecondGameSaysSoAndSavesNothing) {
  const support::TempFolder root;
  savedMornings(root, {2});
  Session first(root.path());
  ASSERT_EQ(first.boot(), 2);
  Session second(root.path());
  // The second copy may read the folder but not write to it, and the first keeps its right to save
  // to the end of the test.
  EXPECT_EQ(second.boot(), 2);
  EXPECT_TRUE(second.shows("Another copy of the game"));
  second.saveMorningOf(5);
  EXPECT_FALSE(second.shows("Saving"));
  EXPECT_EQ(Session(root.path()).boot(), 2);
  first.saveMorningOf(3);
  EXPECT_EQ(Session(root.path()).boot(), 3);
}

}  // namespace
}  // namespace vq::test
