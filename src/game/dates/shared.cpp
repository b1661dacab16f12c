/*
 * Lays out the evenings that are spent with whichever partner the player has chosen: three mega
 * dates and the goodbye. The steps are the same for everyone; the partner matters through the text
 * tables, which Step looks up by name, and through a few conditions on the choices in the game
 * state. Later evenings look back on earlier ones, by comparing the chosen partners or by reading
 * a recorded answer. The snow of the first evening is described apart from its steps.
 */
#include <algorithm>

#include "game/dates/evenings.h"

namespace vq::dates {
namespace {

using enum Shot;
using enum Choice;

bool withRadove(const Game& game) { return game.state.whoDate == Partner::radove; }
// Compares tonight's partner with the one of the first mega date, so it means something only once
// both have been set.
bool chosenBefore(const Game& game) { return game.state.whichMega1 == game.state.whoDate; }
// All three choices must agree: Vozi, Vozi and then Vovera gives false, and so does Vozi, Vovera,
// Vozi.
bool chosenEveryTime(const Game& game) {
  return chosenBefore(game) && game.state.whichMega2 == game.state.whoDate;
}

// Topics b and c branch further before they return to the hub. The hub looks only at the keys of
// 02a, 02b and 02c, so the rooms beyond them don't count towards its being talked out. Step 03d
// has two ways on and no `then`: a third answer there would make `next` throw, so its table must
// have just two. After the hub the rooms run 05, 07, 06; the links set the order, not the numbers.
std::vector<Step> firstMegaDate() {
  return {
      Step("megadate01_00"_room, reverse).then("megadate01_01"_room),

      Step("megadate01_01"_room, medium)
          .topics("megadate01_02a"_room, "megadate01_02b"_room, "megadate01_02c"_room)
          .then("megadate01_05"_room),
      Step("megadate01_02a"_room, closeUp).then("megadate01_01"_room),

      Step("megadate01_02b"_room, closeUp)
          .forks("megadate01_03a"_room, "megadate01_03b"_room, "megadate01_03c"_room),
      Step("megadate01_03a"_room, medium).then("megadate01_01"_room),
      Step("megadate01_03b"_room, medium).then("megadate01_01"_room),
      Step("megadate01_03c"_room, medium).then("megadate01_01"_room),

      Step("megadate01_02c"_room, closeUp).tracked().then("megadate01_03d"_room),
      Step("megadate01_03d"_room, closeUp)
          .forks("megadate01_04a"_room, "megadate01_04b"_room)
          .chimes(triangle, withRadove),
      Step("megadate01_04a"_room, medium).then("megadate01_01"_room),
      Step("megadate01_04b"_room, medium).then("megadate01_01"_room),

      Step("megadate01_05"_room, reverse).then("megadate01_07"_room),
      Step("megadate01_07"_room, medium).tracked().chimes(square).then("megadate01_06"_room),
      Step("megadate01_06"_room, closeUp).then("megadate01_exit"_room),
  };
}

// Step 02_03 reads column 0 to a partner who was also chosen for the first mega date, and column 1
// to a new one. Steps 07 and 08 share the table of 07, but `borrows` changes only where the text
// comes from: 08 still needs a key of its own.
std::vector<Step> secondMegaDate() {
  return {
      Step("megadate02_00"_room, reverse).then("megadate02_01"_room),
      Step("megadate02_01"_room, medium).tracked().then("megadate02_02"_room),
      Step("megadate02_02"_room, closeUp).then("megadate02_03"_room),

      Step("megadate02_03"_room, medium)
          .either(chosenBefore, 0, 1)
          .forks("megadate02_04a"_room, "megadate02_04b"_room, "megadate02_04c"_room),
      Step("megadate02_04a"_room, closeUp).then("megadate02_05"_room),
      Step("megadate02_04b"_room, closeUp).then("megadate02_05"_room),
      Step("megadate02_04c"_room, closeUp).then("megadate02_05"_room),

      Step("megadate02_05"_room, reverse).tracked().then("megadate02_06"_room),
      Step("megadate02_06"_room, closeUp).then("megadate02_07"_room),
      Step("megadate02_07"_room, medium).only({0, 1}).tracked().chimes(square).then("megadate02_08"_room),
      Step("megadate02_08"_room, closeUp)
          .borrows("megadate02_07"_room)
          .reads(pages({0, 1}, 2))
          .then("megadate02_end"_room),
  };
}

/// One page for each trade that the player may have owned up to at the lookout.
void career(Talk& talk) { talk.pages({std::max(talk.game.progress["megadate02_05"_key] - 1, 0)}); }

// A single line of rooms up to 03_12, where the way parts by the partners chosen, not by an
// answer. 13a and 13b record under separate keys, and both lead on to 03_14.
std::vector<Step> thirdMegaDate() {
  return {
      Step("megadate03_00"_room, reverse).then("megadate03_01"_room),
      Step("megadate03_01"_room, medium).then("megadate03_02"_room),
      Step("megadate03_02"_room, closeUp).then("megadate03_03"_room),
      Step("megadate03_03"_room, reverse).then("megadate03_04"_room),
      Step("megadate03_04"_room, medium).then("megadate03_05"_room),
      Step("megadate03_05"_room, closeUp).then("megadate03_06"_room),
      Step("megadate03_06"_room, medium).then("megadate03_07"_room),
      Step("megadate03_07"_room, reverse).then("megadate03_08"_room),
      Step("megadate03_08"_room, closeUp).then("megadate03_09"_room),
      Step("megadate03_09"_room, medium).then("megadate03_10"_room),
      Step("megadate03_10"_room, closeUp).then("megadate03_11"_room),
      Step("megadate03_11"_room, reverse).then("megadate03_12"_room),

      Step("megadate03_12"_room, medium)
          .reads(career)
          .then(chosenEveryTime, "megadate03_13a"_room, "megadate03_13b"_room),
      Step("megadate03_13a"_room, closeUp).tracked().chimes(square).then("megadate03_14"_room),
      Step("megadate03_13b"_room, closeUp).tracked().chimes(square).then("megadate03_14"_room),

      Step("megadate03_14"_room, reverse).then("megadate03_end"_room),
  };
}

// The three answers get the same reply, column 0. `all` has to run first, since `replyWith` fills
// in the answers of the last block written.
void oneReply(Talk& talk) { replyWith(talk.all(), {0, 0, 0}); }

std::vector<Step> goodbye() {
  return {
      Step("goodbye_00"_room, group).then("goodbye_01"_room),
      Step("goodbye_01"_room, medium).then("goodbye_02"_room),
      Step("goodbye_02"_room, group).then("goodbye_03"_room),
      Step("goodbye_03"_room, closeUp).then("goodbye_04"_room),
      Step("goodbye_04"_room, group).then("goodbye_05"_room),
      Step("goodbye_05"_room, medium).reads(oneReply).then("goodbye_06"_room),
      // The last picture of them is not to be broken by a fade.
      Step("goodbye_06"_room, group).cutsTo("goodbye_end"_room),
  };
}

}  // namespace

// The steps are built again just for their room names.
void describeSharedEvenings(Rooms& rooms) {
  // It snows in the simulator's aurora.
  for (const Step& step : firstMegaDate()) rooms.describe(step.room, {.weather = Weather::snow});
  // The exit is a parting and not among the steps, so the loop misses it and it needs a line of
  // its own.
  rooms.describe("megadate01_exit"_room, {.weather = Weather::snow});
}

// The caller pairs these by position with the storm, terraforming, ship and last days.
std::vector<Evening> sharedEvenings() {
  return {{&aurora, firstMegaDate()},
          {&lookout, secondMegaDate()},
          {&afterwards, thirdMegaDate()},
          {&chamber, goodbye()}};
}

}  // namespace vq::dates
