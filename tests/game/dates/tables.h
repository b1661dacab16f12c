#pragma once

#include <string>
#include <vector>

#include "game/text/texts.h"

namespace vq::test {

/// A line of tables.txt.
struct Table {
  struct Mark {
    std::string what;
    Cell cell;
  };

  std::string name;
  std::vector<int> rowLengths;
  std::vector<Mark> marks;

  std::vector<Cell> cells() const;
  /// Empty for a cell with no mark.
  std::string markOf(Cell cell) const;
};

const std::vector<Table>& dateTables();

}  // namespace vq::test
