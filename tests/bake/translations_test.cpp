/*
 * Checks how a translation is compared with the English texts and with a lock that records which
 * English it was made from. Each test writes small TOML files into a temporary folder, renews the
 * lock where the story calls for it, and reads the faults as sentences. The last test asks the
 * same of the game's own texts.
 */
#include <gmock/gmock.h>

#include "bake/translations.h"
#include "support/folders.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds each sort of cell: words, words with a mood before them, a bare code, and a table with
// nothing but a code.
constexpr const char* englishTexts = R"(
[obj_kettle]
head = ["Kettle"]
pages = ["[sad] It is cold.", "X-7"]

[txt_code]
head = ["K-19"]
)";

// Complete although it lacks txt_code, which has no words to translate.
constexpr const char* spanishTexts = R"(
[obj_kettle]
head = ["Hervidor"]
pages = ["[sad] Está frío.", "X-7"]
)";

class Translations : public testing::Test {
 protected:
  Translations() {
    folder.write("en/things.toml", englishTexts);
    folder.write("en/hints.toml", "obj_help_kettle = \"Try the kettle.\"\n");
  }

  std::vector<std::string> faults() { return translationFaults(folder.path(), "es"); }

  support::TempFolder folder;
};

TEST_F(Translations, ALanguageMustHoldEveryCellWithWordsInIt) {
  folder.write("es/things.toml", "[obj_kettle]\nhead = [\"Hervidor\"]\npages = [\"\"]\n");
  // Without a lock, the table would be reported as changed as well.
  updateTranslationLock(folder.path(), "es");
  // The code alone needs no translation, nor does the table of a passcode, nor a hint, which every
  // language reads in English.
  EXPECT_THAT(faults(), ElementsAre("es lacks obj_kettle pages[0]"));
}

TEST_F(Translations, AChangeInTheEnglishMakesItsTableStaleUntilTheTranslationIsRevised) {
  folder.write("es/things.toml", spanishTexts);
  EXPECT_THAT(faults(), ElementsAre("es changed obj_kettle since its lock was written: run bake translated"));
  updateTranslationLock(folder.path(), "es");
  EXPECT_THAT(faults(), IsEmpty());

  folder.write("en/things.toml", std::string(englishTexts) + "\n[obj_cup]\nhead = [\"Teacup\"]\n");
  EXPECT_THAT(faults(), ElementsAre("es lacks obj_cup head[0]")) << "an English table added elsewhere";

  // Starts again from the first English text, so the added cup is gone too.
  std::string moved = englishTexts;
  // The lock is not renewed after this, so the mood cannot be part of what it compares.
  moved.replace(moved.find("[sad]"), 5, "[crying]");
  folder.write("en/things.toml", moved);
  EXPECT_THAT(faults(), IsEmpty()) << "a mood is the English one in every language";

  std::string revised = englishTexts;
  revised.replace(revised.find("cold"), 4, "cold still");
  folder.write("en/things.toml", revised);
  updateTranslationLock(folder.path(), "es");
  EXPECT_THAT(faults(), ElementsAre("es obj_kettle is stale: its English changed after it was translated"))
      << "writing the lock again does not make an unrevised table fresh";

  std::string spanish = spanishTexts;
  // The word is five bytes long, since its accented letter takes two in UTF-8.
  spanish.replace(spanish.find("frío"), 5, "frío todavía");
  folder.write("es/things.toml", spanish);
  // The table is fresh only now that its translation has changed as well as the English.
  updateTranslationLock(folder.path(), "es");
  EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(Translations, ATableThatEnglishLacksIsNamed) {
  folder.write("es/things.toml", std::string(spanishTexts) + "\n[obj_teapot]\nhead = [\"Tetera\"]\n");
  updateTranslationLock(folder.path(), "es");
  EXPECT_THAT(faults(), ElementsAre("es has obj_teapot, which English does not"));
}

TEST_F(Translations, ALanguageBeingWrittenMayLackWholeTablesButNotHalfOfOne) {
  folder.write("en/doors.toml", "[txt_door]\nhead = [\"Shut\"]\n");
  // The file's presence alone marks the language as unfinished; it is empty.
  folder.write("es/unfinished", "");
  folder.write("es/things.toml", "[obj_kettle]\nhead = [\"Hervidor\"]\n");
  updateTranslationLock(folder.path(), "es");
  EXPECT_THAT(faults(), ElementsAre("es lacks obj_kettle pages[0]")) << "a begun table must be whole";
  // The code table is not begun either, but it needs no translation and is not listed.
  EXPECT_THAT(tablesNotBegun(folder.path(), "es"), ElementsAre("txt_door"));

  fs::remove(folder.path() / "es/unfinished");
  EXPECT_THAT(faults(), ElementsAre("es lacks obj_kettle pages[0]", "es lacks txt_door head[0]"))
      << "once the language is called finished, all of English is asked of it";
}

// The game's own texts: every language that has a folder holds all of the English, and none of it stale.
TEST(ShippedTranslations, AreWholeAndCurrent) {
  const fs::path texts = support::sourceFolder() / "assets/text";
  // A language that gains a folder is covered without a change here.
  for (const std::string& language : translatedLanguages(texts))
    EXPECT_THAT(translationFaults(texts, language), IsEmpty()) << language;
}

}  // namespace
}  // namespace bake
