#include "game/text/language.h"

#include <gmock/gmock.h>

#include "support/stage.h"

namespace vq::test {
namespace {

using testing::HasSubstr;

class LanguageSwitch : public testing::Test, public Stage {
 protected:
  LanguageSwitch() {
    content.texts.parse(Language::spanish, R"(
      txt_misParts01 = "piezas "
      txt_nameConf = "¿{playerName}?"
      txt_three = "tres"
    )",
                        "es.toml");
  }
};

TEST_F(LanguageSwitch, TakesEffectWithTheNameAndTheNounOnlyWhenItRuns) {
  state().language = Language::spanish;
  state().playerName = "Rosa";
  EXPECT_THAT(game().texts["txt_nameConf"_txt], HasSubstr("Player"));

  scr_language(game());
  EXPECT_EQ(game().texts["txt_nameConf"_txt], "¿Rosa?");
  EXPECT_EQ(state().areaCounter, "piezas ");
  EXPECT_EQ(game().texts["txt_locked"_txt], "LOCKED");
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
