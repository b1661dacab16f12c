#include "game/services/console_trophies.h"
#include "game/services/desktop_store.h"
#include "game/services/online_store.h"
#include "game/services/scripted.h"
#include "game/ui/window_mode.h"
#include "support/folders.h"

namespace vq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Readiness = DesktopStore::Readiness;

TEST(Services, AControllerStaysOnlyInItsOwnBuildWithItsService) {
  struct Case {
    BuildTarget build;
    bool available;
    // The controller expected to remain, or empty if none should.
    std::string stays;
  };
  const Case cases[] = {{{}, true, ""},
                        {{.store = Store::steam}, true, "desktop"},
                        {{.store = Store::steam}, false, ""},
                        {{Target::touch, Store::steam}, true, ""},
                        {{.store = Store::epic}, true, "online"},
                        {{.store = Store::epic}, false, ""},
                        {{Target::xbox, Store::epic}, true, ""},
                        {{Target::playStation5}, true, "console"},
                        {{Target::playStation4}, false, ""}};
  for (const auto& [build, available, stays] : cases) {
    ScriptedDesktop desktop;
    ScriptedOnline online;
    ScriptedConsole console;
    // All three services are offered at once, so the build alone decides which controller stays.
    Linked stage(build, available ? Services{&desktop, &online, &console} : Services{});
    rt::World& world = stage.game().world;
    EXPECT_EQ(world.exists<objSteamCTRL>(), stays == "desktop");
    EXPECT_EQ(world.exists<objEpicGameStoreCTRL>(), stays == "online");
    EXPECT_EQ(world.exists<objPlayStationCTRL>(), stays == "console");
  }
}

class Desktop : public testing::Test {
 protected:
  Desktop() { stage.host.localFolder = folder.path(); }

  /// Asks for a screenshot, and then does the platform's part, late. Returns what the store was given.
  Lines screenshot(bool diskWorks = true) {
    auto& requests = stage.host.window.requests.screenshots;
    // The request reads as true once and is then cleared by the scripted store, so one call asks
    // for one picture.
    store.wantsScreenshot = true;
    // The wait is bounded because a request may never come, as when the client is down or every
    // name is taken.
    stage.runUntil([&] { return !requests.empty(); }, 1100_ticks);
    stage.run(3_frames);
    EXPECT_THAT(store.calls, IsEmpty()) << "handed over before it was written";
    // Empties the request list while walking over it, so the next call waits for a new request.
    // With diskWorks false the file never appears, and nothing should reach the store.
    for (const std::string& file : std::exchange(requests, {}))
      if (diskWorks) folder.write(file, "new");
    stage.run();
    return store.takeCalls();
  }

  void takeNames(int from, int to) {
    // Numbers are padded to three digits, so 4 becomes VornalQuibri_004.png. The content "old"
    // lets a test see later whether a file was overwritten.
    for (int number = from; number <= to; ++number)
      folder.write(fmt::format("VornalQuibri_{:03}.png", number), "old");
  }

  support::TempFolder folder;
  ScriptedDesktop store;
  Linked stage{{.store = Store::steam}, {.desktopStore = &store}};
};

TEST_F(Desktop, NothingHappensUntilTheClientIsUp) {
  store.stage = Readiness::down;
  store.television = true;
  stage.earnScienceNerd();
  stage.earnVornal();
  EXPECT_THAT(screenshot(), IsEmpty());
  EXPECT_THAT(store.granted, IsEmpty());
  EXPECT_TRUE(managesWindow(stage.game()));

  store.stage = Readiness::statsLoaded;
  // Withdraws the request that screenshot() made, so that it can't be served in the later stages.
  store.wantsScreenshot = false;
  stage.run(100_ticks);
  // The room is entered again because this rule is judged as a room starts, and the first start
  // went by while the client was down.
  stage.earnVornal();
  EXPECT_THAT(store.grantedNames, ElementsAre("ach_vornal")) << "the sweep waits for the last stage";
  EXPECT_FALSE(managesWindow(stage.game()));

  store.stage = Readiness::complete;
  stage.run(100_ticks);
  EXPECT_THAT(store.grantedNames, ElementsAre("ach_vornal", "ach_science_nerd"));
  // The conditions still hold after the grant, so the sweep meets the rule again and logs that
  // instead of unlocking it twice.
  EXPECT_GT(stage.logged("'ach_science_nerd' is already unlocked"), 0);
}

TEST_F(Desktop, ScreenshotsTakeTheNextFreeNameAndGiveUpAfterALap) {
  stage.run(8_ticks);
  takeNames(1, 3);
  EXPECT_THAT(screenshot(), ElementsAre("VornalQuibri_004.png 1920x1080"));
  // The picture is asked for but never written, so the store gets nothing. The next call still
  // succeeds, so a lost file doesn't block later ones.
  EXPECT_THAT(screenshot(false), IsEmpty());
  takeNames(5, 999);
  // The numbers wrap: with 001 to 999 taken, 000 is the last free name.
  EXPECT_THAT(screenshot(), ElementsAre("VornalQuibri_000.png 1920x1080"));

  EXPECT_THAT(screenshot(), IsEmpty());
  EXPECT_EQ(stage.logged("every name is taken"), 1);
  EXPECT_EQ(folder.read("VornalQuibri_001.png"), "old");
  std::filesystem::remove(folder / "VornalQuibri_000.png");
  // Giving up isn't final. Once a name is free again, a new request finds it.
  EXPECT_THAT(screenshot(), ElementsAre("VornalQuibri_000.png 1920x1080"));
}

TEST(Services, TheClientIsShutDownAtTheEndEvenInAPauseButNotAtARestart) {
  ScriptedDesktop store;
  {
    Linked stage({.store = Store::steam}, {.desktopStore = &store});
    stage.restart();
    EXPECT_THAT(store.calls, IsEmpty());
    // The stage is destroyed at the end of this block while its world is suspended. The store
    // lives outside the block, so its record can be read afterwards.
    stage.game().world.suspend();
  }
  EXPECT_THAT(store.calls, ElementsAre("shut down"));
}

TEST(Services, TheConsoleRetriesItsStartAndGrantsSweepRulesOnly) {
  ScriptedConsole console;
  Linked stage({Target::playStation4}, {.console = &console});
  stage.run(20_ticks);
  console.signedIn = true;
  stage.run(100_ticks);
  // The start is refused while signedIn is false. No call follows the one that succeeds, so three
  // calls in 120 ticks mean two refusals and a success.
  EXPECT_THAT(console.calls, ElementsAre("start", "start", "start"));
  EXPECT_TRUE(stage.state().trophyInit);

  // Index 9 is ach_science_nerd. Its flag is set although the console has granted nothing, which
  // separates what the timer checks from what a room start does.
  stage.state().trophies[9] = 1;
  stage.earnScienceNerd();
  stage.run(30_ticks);
  EXPECT_THAT(console.granted, IsEmpty()) << "the timer heeds the flag";
  stage.earnVornal();
  // Index 22, ach_vornal, is missing although its room has just started, because it isn't one of
  // the swept rules.
  EXPECT_THAT(console.granted, ElementsAre(9)) << "a room start does not";

  console.granted.clear();
  stage.state().trophies[9] = 0;
  stage.run(15_ticks);
  EXPECT_THAT(console.granted, ElementsAre(9));
}

}  // namespace
}  // namespace vq::test
