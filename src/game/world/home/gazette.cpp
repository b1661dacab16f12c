/*
 * Picks which pages of the AI's newspaper to show, from the day and the partner of the last date.
 * A page is a cell: the row is an edition and the column a part of it. Days with a fixed edition
 * are tested first; other days look the partner up in one of three rounds, and what the player has
 * recorded decides on the extra column.
 */
#include "game/world/home/gazette.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "game/world/home/calendar.h"

namespace vq::home {
namespace {

struct Edition {
  int row;
  std::vector<Key> finds;         ///< The extra column runs when all of these are recorded.
  // When set, it is compared with every key in finds; the editions below that set it list a single
  // key.
  std::optional<int> value = {};  ///< Set where only one answer, or one count, will do.
};

/// An edition for each partner.
using Round = std::array<Edition, 4>;

// The entries stand in the order of indexOf(whoDate). Here index 2 prints row 3, and its extra
// column needs qtySchematics to be exactly 2: a count of 3 does not match.
const Round firstRound{{{1, {"com_pages1"_key, "com_pages2"_key, "com_pages3"_key}},
                        {4, {"dat_vozi01_06"_key}, 1},
                        {3, {"qtySchematics"_key}, 2},
                        {2, {"agr_dogPhoto"_key}}}};
const Round secondRound{{{6, {"com2_pages4"_key}},
                         {9, {"cav2_renBody"_key}},
                         {8, {"clb2_schematics"_key}},
                         {7, {"agr2_labCoat01"_key}}}};
const Round thirdRound{{{11, {"com3_pages5"_key, "com3_pages6"_key}},
                        {14, {"dat_vozi03_01"_key}, 3},
                        {13, {"clb3_schem04"_key}},
                        {12, {"dat_rizodu03_05c"_key}, 1}}};

// The editions that follow no ordinary date.
constexpr Cell firstIssue{1, 0};
constexpr int afterStormRow = 5;
// Column 1 is printed first, then the partner's own, so index 1 gets columns 1 and 5 of this row.
constexpr std::array afterStormColumn{2, 5, 3, 4};  ///< For each partner.
constexpr int afterEngineRow = 10;
constexpr Cell lastIssue{15, 1};

void print(Talk& talk, int row, bool extra) {
  talk.page({row, 1}).page({row, 2});
  if (extra) talk.page({row, 3});
  talk.page({row, 4});
}

}  // namespace

void gazette(Talk& talk) {
  const int day = talk.game.state.whichDay;
  const std::size_t partner = indexOf(talk.game.state.whoDate);

  if (day <= firstDay) {
    talk.page(firstIssue);
  } else if (day == stormDay + 1) {
    talk.page({afterStormRow, 1}).page({afterStormRow, afterStormColumn.at(partner)});
  } else if (day == terraformingDay + 1) {
    print(talk, afterEngineRow, true);
  } else if (day >= lastDay) {
    talk.page(lastIssue);
  } else {
    // The days after the storm and after the engine are already handled, so stormDay itself still
    // belongs to the first round and terraformingDay to the second. Testing the rounds earlier
    // would give those two following days an ordinary edition.
    const Round& round = day <= stormDay ? firstRound : day <= terraformingDay ? secondRound : thirdRound;
    const Edition& edition = round.at(partner);
    const auto found = [&](Key key) {
      return edition.value ? talk.game.progress[key] == edition.value : talk.touched(key);
    };
    print(talk, edition.row, std::ranges::all_of(edition.finds, found));
  }
}

}  // namespace vq::home
