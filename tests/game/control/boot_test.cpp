/*
 * Runs the game from its start to the title, through a restart and to its end, and checks what
 * resetStory clears and what it leaves.
 */
#include "game/control/boot.h"

#include <gmock/gmock.h>

#include "game/control/controller.h"
#include "support/stage.h"

namespace vq::test {
namespace {

TEST(Boot, ShowsTheLogoOnTheWayToTheTitleAndAgainAfterARestart) {
  Stage stage;
  // The second pass starts where the first one ends, in setup with whichDay at 7. It therefore
  // also shows that the day returns to prologueDay and that no second objCTRL is left over.
  for (const char* run : {"first", "restarted"}) {
    SCOPED_TRACE(run);
    ASSERT_GE(stage.runUntilIn("logoTitle"_room, 4_frames), 0);
    EXPECT_NEAR(stage.runUntilIn("loadStart"_room), Frames(60_ticks).count + 50, 1);
    EXPECT_FALSE(stage.state().pauseReady);
    ASSERT_GT(stage.runUntilIn("titleNew"_room), 0);
    EXPECT_TRUE(stage.state().pauseReady);
    EXPECT_EQ(stage.state().whichDay, prologueDay);
    EXPECT_EQ(stage.game().world.all<objCTRL>().size(), 1);

    stage.state().whichDay = 7;
    stage.game().goTo("quitGame"_room);
    ASSERT_GE(stage.runUntilIn("setup"_room), Frames(30_ticks).count);
  }
}

TEST(Boot, QuittingEndsTheProgram) {
  Stage stage;
  stage.runUntilIn("titleNew"_room);
  stage.game().goTo("quitToDesktop"_room);
  // The bound of 600 frames turns a program that never ends into a failure and not a hang.
  int frames = 0;
  while (frames < 600 && stage.program.runFrame()) ++frames;
  EXPECT_LT(frames, 600);
}

TEST(Boot, StartingOverForgetsTheStoryAndKeepsTheOptionsAndTheConsolesButtons) {
  Stage stage({.target = Target::switchConsole});
  Game& game = stage.game();
  // Each value set here differs from the one a new story starts with, such as 1 against 5 items,
  // so a part that the reset skipped would show.
  game.options.musicVol = 0.25;
  game.state.playerName = "Rosa";
  game.state.missionItems[{Site::comms}] = 1;
  game.progress.set("cav3_holoTableB"_key, 0);
  game.progress.set("com_tr1"_key);

  resetStory(game);
  EXPECT_EQ(game.options.musicVol, 0.25);
  EXPECT_THAT(game.texts["txt_nameConf"_txt], testing::HasSubstr("Player"));
  EXPECT_EQ(game.state.missionItems[{Site::comms}], 5);
  EXPECT_EQ(game.progress["cav3_holoTableB"_key], 3);
  EXPECT_FALSE(game.progress.touched("com_tr1"_key));
  EXPECT_EQ(game.state.xButton, rt::PadButton::face2);
}

}  // namespace
}  // namespace vq::test
