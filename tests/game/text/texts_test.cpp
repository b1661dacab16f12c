/*
 * Parses small texts from strings and checks how they are read back: cells, stage directions,
 * placeholders, fallbacks and errors. The library holds the parsed lines for each language, and
 * Texts looks them up, fills in embedded values and logs what it cannot find. The last test loads
 * real folders instead.
 */
#include "game/text/texts.h"

#include <gmock/gmock.h>

#include "runtime/error.h"
#include "support/folders.h"

namespace vq::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class TextStore : public testing::Test {
 protected:
  static constexpr TextName word{"word"};
  static constexpr TextName talk{"talk"};

  TextStore() {
    log.sink = [this](std::string_view line) { logged += line; };
    library.parse(Language::english, R"(
      word = " parts#left "
      [talk]
      head = ["Crate", "", "Again."]
      pages = ["[sad shake] Hello, {who}.", "[sic] As written."]
      replies2 = ["{code:1-2} then {code:0}{code:9}, {nobody}{"]
    )",
                  "en.toml");
  }

  // Members are built in the order of declaration, so library and log must stay above texts, which
  // is made from both.
  TextLibrary library;
  rt::Log log;
  std::string logged;
  Texts texts{library, log};
};

TEST_F(TextStore, KeepsBlanksAndSkippedCellsAndTakesOffOnlyStageDirections) {
  EXPECT_EQ(texts[word], " parts#left ");
  // The empty middle cell counts towards the length of the row although has() denies it, so
  // "Again." keeps its place at index 2.
  EXPECT_EQ(texts.rowLength(talk, 0), 3);
  EXPECT_FALSE(texts.has(talk, {0, 1}));
  EXPECT_TRUE(texts.has(talk, {replyRow(2), 0}));

  const Line directed = texts.line(talk, {1, 0});
  EXPECT_THAT(directed.text, testing::StartsWith("Hello"));
  EXPECT_EQ(directed.emotion, Emotion::sad);
  EXPECT_TRUE(directed.shake);
  EXPECT_EQ(texts.at(talk, Cell{1, 1}), "[sic] As written.");
}

TEST_F(TextStore, FillsInValuesWholeOrInPartAndNeverReadsThemAsPlaceholders) {
  texts.embed("who", "{code}");
  texts.embed("code", "4158");
  EXPECT_EQ(texts.at(talk, Cell{1, 0}), "Hello, {code}.");
  // Positions count from 0: in 4158, 1-2 gives 15 and 0 gives 4. Position 9 lies past the end and
  // adds nothing, and a lone brace stays as it is.
  EXPECT_EQ(texts.at(talk, Cell{replyRow(2), 0}), "15 then 4, {");
  EXPECT_THAT(logged, HasSubstr("nobody"));

  texts.embed("who", "SOUP FOR SEVEN");
  texts.embed("code", "SOUP FOR SEVEN");
  EXPECT_EQ(texts.at(talk, Cell{1, 0}), "Hello, SOUP\u00a0FOR\u00a0SEVEN.")
      << "a code filled in whole stays on one line";
  // Position 9 is the S of SEVEN when each space counts as one. Counting in the bytes of the
  // no-break spaces would shift it.
  EXPECT_EQ(texts.at(talk, Cell{replyRow(2), 0}), "OU then SS, {") << "its parts are counted as written";
}

TEST_F(TextStore, WhatIsMissingReadsAsEmptyAndIsLogged) {
  const std::pair<TextName, Cell> missing[] = {
      {TextName{"other"}, {0, 0}}, {talk, {0, 1}}, {talk, {2, 0}}, {talk, {40, 0}}, {talk, {1, -1}}};
  for (const auto& [name, cell] : missing) {
    // Cleared for each cell, so that an entry left by an earlier one cannot satisfy the check.
    logged.clear();
    EXPECT_EQ(texts.at(name, cell), "");
    EXPECT_THAT(logged, HasSubstr(std::string(name.name())));
  }
}

TEST_F(TextStore, ATranslationTakesItsGapsAndItsMoodsFromEnglish) {
  library.parse(Language::french, "talk.pages = ['Bonjour, {who}.']", "fr.toml");
  texts.embed("who", "Rosa");
  texts.setLanguage(Language::french);
  // No language has this number, so the call must leave French in place.
  texts.setLanguage(static_cast<Language>(7));
  EXPECT_EQ(texts.at(talk, Cell{1, 0}), "Bonjour, Rosa.");
  EXPECT_EQ(texts.line(talk, {1, 0}).emotion, Emotion::sad);
  EXPECT_EQ(texts.at(talk, Cell{1, 1}), "[sic] As written.");
  EXPECT_EQ(texts[word], " parts#left ");
}

TEST_F(TextStore, AFaultyFileIsNamedWithItsLine) {
  for (const char* faulty :
       {"\nword = 'twice'", "\na = 3", "\nb.page = ['x']", "\nc.pages0 = ['x']", "\nd = '"})
    EXPECT_THAT([&] { library.parse(Language::english, faulty, "more.toml"); },
                ThrowsMessage<rt::FatalError>(HasSubstr("more.toml:2")))
        << faulty;
}

TEST(TextFiles, AreFoundAtAnyDepthAndOnlyEnglishIsRequired) {
  const support::TempFolder folder;
  folder.write("ja/place/words.toml", "word = '日本語'");
  // A Japanese file alone is not enough: loading fails until the English one exists.
  EXPECT_THROW(TextLibrary::load(folder.path()), rt::FatalError);

  folder.write("en/words.toml", "word = 'English'");
  folder.write("en/notes.txt", "Not a text file.");
  const TextLibrary library = TextLibrary::load(folder.path());
  const Line* found = library.find(Language::japanese, TextName{"word"}, 0, 0);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->text, "日本語");
}

}  // namespace
}  // namespace vq::test
