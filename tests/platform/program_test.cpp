// The game's own executable, started as a player would start it.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>

#include "support/folders.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// An installed copy, so that a test can take an asset away.
class Launch : public testing::Test {
 protected:
  Launch() {
    fs::create_directories(folder / "bin");
    fs::create_directories(assets);
    fs::copy(support::binFolder() / "vornal-quibri", folder / "bin");
    fs::copy(support::bakedFolder(), assets, fs::copy_options::recursive);
  }

  /// Runs a shell script in the folder, with no desktop and no sound card, and returns its exit status.
  int run(const std::string& script, const std::string& under = "") {
    folder.write("script", script);
    const std::string command =
        "cd '" + folder.path().string() +
        "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ALSOFT_DRIVERS=none "
        "XDG_DATA_HOME=\"$PWD/data\" timeout 120 " +
        under + " bash script";
    const int status = std::system(command.c_str());
    return WEXITSTATUS(status);
  }

  void expectRefusal(const std::string& environment, const char* advice) {
    EXPECT_EQ(run(environment + " bin/vornal-quibri 2>said"), EXIT_FAILURE);
    const std::string said = folder.read("said");
    EXPECT_THAT(said, HasSubstr(advice));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  }

  const support::TempFolder folder;
  const fs::path assets = folder / "share/vornal-quibri";
};

TEST_F(Launch, WithoutADisplayOrOpenGLItSaysWhatToDo) {
  expectRefusal("DISPLAY=:65000 SDL_VIDEODRIVER=x11", "from a desktop");
  expectRefusal("SDL_VIDEODRIVER=dummy", "graphics driver");
}

TEST_F(Launch, AMissingAssetIsNamedAndTheSaveLeftAlone) {
  const fs::path save = "data/vornal-quibri/kdxsave/kdx_save_main.sav";
  folder.write(save, "sixteen days");
  for (const char* asset : {"pictures/sprLogoTitle.png", "catalog.txt"}) {
    fs::remove(assets / asset);
    expectRefusal("SDL_VIDEODRIVER=offscreen", asset);
  }
  EXPECT_EQ(folder.read(save), "sixteen days");
}

TEST_F(Launch, OpensAWindowPlaysWithoutASoundCardAndEndsWhenAsked) {
  const int status = run(R"(
    bin/vornal-quibri --log 2>said &
    game=$!
    until grep -q 'ROOM logoTitle' said; do kill -0 $game || exit 2; sleep 0.1; done
    xdotool search --name 'Vornal Quibri' >window
    kill -TERM $game
    wait $game)",
                         "xvfb-run --auto-servernum");
  EXPECT_EQ(status, EXIT_SUCCESS) << folder.read("said");
  EXPECT_NE(folder.read("window"), "");
}

TEST_F(Launch, RealKeyPressesLeadFromTheTitleIntoTheOpening) {
  // The pause shows that a key arrives as itself, and that the opening is being played.
  const int status = run(R"(
    bin/vornal-quibri --log 2>said &
    game=$!
    press_until() { until grep -q "$2" said; do kill -0 $game || exit 2; xdotool key $1; sleep 0.5; done; }
    press_until shift 'ROOM titleNew'
    xdotool mousemove 600 20
    press_until Return 'ROOM mainIntro'
    press_until Escape PAUSING
    kill -TERM $game
    wait $game)",
                         "xvfb-run --auto-servernum --server-args='-screen 0 640x360x24'");
  EXPECT_EQ(status, EXIT_SUCCESS) << folder.read("said");
}

}  // namespace
