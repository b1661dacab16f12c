#include <gtest/gtest.h>

#include <algorithm>

#include "game/text/language.h"
#include "runtime/text_layout.h"
#include "support/fit.h"
#include "support/stage.h"

namespace vq::test {
namespace {

/// Some tables use the answers' rows for pages, but those have no replies under them.
bool holdsAnswers(const TextLibrary::Entry& entry, int row) {
  const auto block = row / 3 + 1;
  return row == answerRow(block) && entry.rows[indexOf(row)].size() <= 3 &&
         indexOf(replyRow(block)) < entry.rows.size() && !entry.rows[indexOf(replyRow(block))].empty();
}

/// The menus, the cards and the credits lay their own words out.
bool shownInDialogue(const TextLibrary::Entry& entry) {
  return !entry.name.starts_with("ui_") && entry.name != "demoEnd";
}

/// A thing's table begins with the names that the label strip shows for it, before its pages. What a
/// locked door says and the hints are spoken, and begin with a page.
bool namesAThing(const TextLibrary::Entry& entry, Cell cell) {
  const bool spoken = entry.name.ends_with("_lck") || entry.name.starts_with("obj_help");
  return entry.name.starts_with("obj_") && !spoken && cell.row == 0 && cell.column < 2;
}

void checkCell(const Game& game, const TextLibrary::Entry& entry, Cell cell) {
  SCOPED_TRACE(fmt::format("{} [{}][{}]", entry.name, cell.row, cell.column));
  const std::string text = game.texts.at(TextName{entry.name}, cell);
  const auto& glyphs = game.host.catalog[game.state.diag_font].glyphs;
  const auto drawable = [&](char32_t character) { return character == U'\n' || glyphs.contains(character); };
  EXPECT_TRUE(std::ranges::all_of(rt::decodeUtf8(text), drawable)) << "the font lacks something in: " << text;
  if (!shownInDialogue(entry)) return;
  if (namesAThing(entry, cell)) {
    EXPECT_TRUE(fitsLabel(game, text)) << "no room on the label strip for: " << text;
    return;
  }
  EXPECT_TRUE(holdsAnswers(entry, cell.row) ? fitsAnswer(game, text) : fitsPage(game, text)) << text;
}

// This takes in the words of rooms that are still to come, and of branches that no room test reaches.
TEST(Texts, EveryCellOfEveryLanguageIsWholeAndFits) {
  Stage stage;
  Game& game = stage.game();
  // A translation of a cell that English lacks is logged too, as is an unknown placeholder.
  stage.host.log.sink = [](std::string_view line) { ADD_FAILURE() << line; };
  game.state.playerName = longestName;
  scr_eng_helpme(game);

  for (const Language language :
       {Language::english, Language::spanish, Language::french, Language::japanese}) {
    game.state.language = language;
    buildTexts(game);
    for (const auto& [number, entry] : stage.content.texts.entries(language))
      for (int row = 0; row < std::ssize(entry.rows); ++row)
        for (int column = 0; column < std::ssize(entry.rows[indexOf(row)]); ++column)
          if (stage.content.texts.find(language, TextName{entry.name}, row, column))
            checkCell(game, entry, {row, column});
  }
}

}  // namespace
}  // namespace vq::test
