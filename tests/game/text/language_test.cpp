/*
 * Switches a stage to Spanish and checks what changes and what stays English. Setting the language
 * in the state changes no text by itself; scr_language has to run for that, and the hints are then
 * filled in by scr_eng_helpme.
 */
#include "game/text/language.h"

#include <gmock/gmock.h>

#include "support/stage.h"

namespace vq::test {
namespace {

using testing::HasSubstr;

// Spanish ships with the game, so these read its own words.
class LanguageSwitch : public testing::Test, public Stage {};

TEST_F(LanguageSwitch, TakesEffectWithTheNameAndTheNounOnlyWhenItRuns) {
  state().language = Language::spanish;
  state().playerName = "Rosa";
  // The name Rosa is already in the state, but the text still shows Player, so the name too waits
  // for scr_language.
  EXPECT_THAT(game().texts["txt_nameConf"_txt], HasSubstr("Player"));

  scr_language(game());
  EXPECT_EQ(game().texts["txt_nameConf"_txt], "Te tengo en el registro como Rosa. ¿Es correcto?");
  EXPECT_EQ(state().areaCounter, "piezas ");
  EXPECT_EQ(game().texts["txt_locked"_txt], "BAJO LLAVE");
}

TEST_F(LanguageSwitch, LeavesTheHintsAndTheirCountsInEnglish) {
  state().language = Language::spanish;
  scr_language(game());
  state().missionItems[{Site::comms}] = 3;
  scr_eng_helpme(game());
  EXPECT_THAT(game().texts.at("obj_help_trComms1"_txt, Cell{1, 0}), HasSubstr(" three "));
}

}  // namespace
}  // namespace vq::test
