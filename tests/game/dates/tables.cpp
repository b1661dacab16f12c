/*
 * Turns the lines of tables.txt that begin with dat_ into Table values, read once on the first
 * call and kept for the later ones. cells() counts rows from 1 and columns from 0.
 */
#include "tables.h"

#include <fstream>
#include <sstream>

#include "support/folders.h"

namespace vq::test {
namespace {

Table parse(const std::string& line) {
  std::istringstream words(line);
  Table table;
  words >> table.name;
  for (int length = 0; words >> length;) table.rowLengths.push_back(length);
  // The loop above ends by failing, on a mark's word or at the end of the line, and nothing more
  // can be read until that is cleared. So "dat_x 2 1 last 1:0" gives lengths 2 and 1, then "last"
  // for row 1, column 0.
  words.clear();
  Table::Mark mark{};
  for (char colon = 0; words >> mark.what >> mark.cell.row >> colon >> mark.cell.column;)
    table.marks.push_back(mark);
  return table;
}

}  // namespace

std::vector<Cell> Table::cells() const {
  std::vector<Cell> all;
  for (int row = 1; const int length : rowLengths) {
    for (int column = 0; column < length; ++column) all.push_back({row, column});
    ++row;
  }
  return all;
}

std::string Table::markOf(Cell cell) const {
  for (const Mark& mark : marks)
    if (mark.cell.row == cell.row && mark.cell.column == cell.column) return mark.what;
  return {};
}

const std::vector<Table>& dateTables() {
  static const std::vector<Table> tables = [] {
    std::vector<Table> read;
    std::ifstream file(support::sourceFolder() / "tests/game/dates/tables.txt");
    for (std::string line; std::getline(file, line);)
      if (line.starts_with("dat_")) read.push_back(parse(line));
    return read;
  }();
  return tables;
}

}  // namespace vq::test
