/*
 * Checks the tables read from tables.txt against the English texts: first the number of columns in
 * each row, then where the player's name stands in each cell's line.
 */
#include "tables.h"

#include <gtest/gtest.h>

#include "support/stage.h"

namespace vq::test {
namespace {

std::string placeOfName(std::string_view text) {
  constexpr std::string_view name = "{playerName}";
  const std::size_t at = text.find(name);
  if (at == text.npos) return {};
  if (at == 0) return "first";
  // Only closing punctuation and quotes may follow a name that counts as last. "Hi, {playerName}!"
  // gives last, but "{playerName}!" gives first, since the start is tested before.
  return text.find_first_not_of(".!?\"", at + name.size()) == text.npos ? "last" : "inside";
}

TEST(DateTables, KeepTheirShapesAndThePlacesOfThePlayersName) {
  const Stage stage;
  const TextLibrary& library = stage.content.texts;
  ASSERT_FALSE(dateTables().empty());
  for (const Table& table : dateTables()) {
    const auto found = library.entries(Language::english).find(rt::numberOf(table.name));
    if (found == library.entries(Language::english).end()) {
      ADD_FAILURE() << table.name << " is not written";
      continue;
    }
    const auto& rows = found->second.rows;
    std::vector<int> lengths;
    // Row 0 is left out, because the listed lengths begin with row 1.
    for (std::size_t row = 1; row < rows.size(); ++row) lengths.push_back(static_cast<int>(rows[row].size()));
    EXPECT_EQ(lengths, table.rowLengths) << table.name;

    for (const Cell cell : table.cells()) {
      SCOPED_TRACE(fmt::format("{} {}:{}", table.name, cell.row, cell.column));
      const Line* line = library.find(Language::english, TextName{table.name}, cell.row, cell.column);
      const std::string mark = table.markOf(cell);
      EXPECT_TRUE(line);
      // The mark unsaid says nothing about the name, so such a cell must hold none.
      EXPECT_EQ(line ? placeOfName(line->text) : "", mark == "unsaid" ? "" : mark);
    }
  }
}

}  // namespace
}  // namespace vq::test
