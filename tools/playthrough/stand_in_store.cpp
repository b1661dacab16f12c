/*
 * Writes a sorted set of indexes as short text, joining neighbours into runs.
 */
#include "playthrough/stand_in_store.h"

#include <fmt/format.h>

namespace playthrough {

std::string runsOf(const std::set<int>& indexes) {
  std::string runs;
  for (auto at = indexes.begin(); at != indexes.end();) {
    const int first = *at;
    int last = first;
    while (++at != indexes.end() && *at == last + 1) ++last;
    runs += fmt::format("{}{}", runs.empty() ? "" : ", ", first);
    // Only three or more make a range: 4, 5, 6 give "4-6", but 4, 5 give "4, 5".
    if (last > first + 1)
      runs += fmt::format("-{}", last);
    else if (last > first)
      runs += fmt::format(", {}", last);
  }
  return runs.empty() ? "none" : runs;
}

}  // namespace playthrough
