#include <algorithm>

#include "game/dates/evenings.h"

namespace vq::dates {
namespace {

using enum Room;
using enum Shot;
using enum Choice;

bool withRadove(const Game& game) { return game.state.whoDate == Partner::radove; }
bool chosenBefore(const Game& game) { return game.state.whichMega1 == game.state.whoDate; }
bool chosenEveryTime(const Game& game) {
  return chosenBefore(game) && game.state.whichMega2 == game.state.whoDate;
}

std::vector<Step> firstMegaDate() {
  return {
      Step(megadate01_00, reverse).then(megadate01_01),

      Step(megadate01_01, medium).topics(megadate01_02a, megadate01_02b, megadate01_02c).then(megadate01_05),
      Step(megadate01_02a, closeUp).then(megadate01_01),

      Step(megadate01_02b, closeUp).forks(megadate01_03a, megadate01_03b, megadate01_03c),
      Step(megadate01_03a, medium).then(megadate01_01),
      Step(megadate01_03b, medium).then(megadate01_01),
      Step(megadate01_03c, medium).then(megadate01_01),

      Step(megadate01_02c, closeUp).tracked().then(megadate01_03d),
      Step(megadate01_03d, closeUp).forks(megadate01_04a, megadate01_04b).chimes(triangle, withRadove),
      Step(megadate01_04a, medium).then(megadate01_01),
      Step(megadate01_04b, medium).then(megadate01_01),

      Step(megadate01_05, reverse).then(megadate01_07),
      Step(megadate01_07, medium).tracked().chimes(square).then(megadate01_06),
      Step(megadate01_06, closeUp).then(megadate01_exit),
  };
}

std::vector<Step> secondMegaDate() {
  return {
      Step(megadate02_00, reverse).then(megadate02_01),
      Step(megadate02_01, medium).tracked().then(megadate02_02),
      Step(megadate02_02, closeUp).then(megadate02_03),

      Step(megadate02_03, medium)
          .either(chosenBefore, 0, 1)
          .forks(megadate02_04a, megadate02_04b, megadate02_04c),
      Step(megadate02_04a, closeUp).then(megadate02_05),
      Step(megadate02_04b, closeUp).then(megadate02_05),
      Step(megadate02_04c, closeUp).then(megadate02_05),

      Step(megadate02_05, reverse).tracked().then(megadate02_06),
      Step(megadate02_06, closeUp).then(megadate02_07),
      Step(megadate02_07, medium).only({0, 1}).tracked().chimes(square).then(megadate02_08),
      Step(megadate02_08, closeUp).borrows(megadate02_07).reads(pages({0, 1}, 2)).then(megadate02_end),
  };
}

/// One page for each trade that the player may have owned up to at the lookout.
void career(Talk& talk) { talk.pages({std::max(talk.game.progress[ItemKey::megadate02_05] - 1, 0)}); }

std::vector<Step> thirdMegaDate() {
  return {
      Step(megadate03_00, reverse).then(megadate03_01),
      Step(megadate03_01, medium).then(megadate03_02),
      Step(megadate03_02, closeUp).then(megadate03_03),
      Step(megadate03_03, reverse).then(megadate03_04),
      Step(megadate03_04, medium).then(megadate03_05),
      Step(megadate03_05, closeUp).then(megadate03_06),
      Step(megadate03_06, medium).then(megadate03_07),
      Step(megadate03_07, reverse).then(megadate03_08),
      Step(megadate03_08, closeUp).then(megadate03_09),
      Step(megadate03_09, medium).then(megadate03_10),
      Step(megadate03_10, closeUp).then(megadate03_11),
      Step(megadate03_11, reverse).then(megadate03_12),

      Step(megadate03_12, medium).reads(career).then(chosenEveryTime, megadate03_13a, megadate03_13b),
      Step(megadate03_13a, closeUp).tracked().chimes(square).then(megadate03_14),
      Step(megadate03_13b, closeUp).tracked().chimes(square).then(megadate03_14),

      Step(megadate03_14, reverse).then(megadate03_end),
  };
}

void oneReply(Talk& talk) { replyWith(talk.all(), {0, 0, 0}); }

std::vector<Step> goodbye() {
  return {
      Step(goodbye_00, group).then(goodbye_01),
      Step(goodbye_01, medium).then(goodbye_02),
      Step(goodbye_02, group).then(goodbye_03),
      Step(goodbye_03, closeUp).then(goodbye_04),
      Step(goodbye_04, group).then(goodbye_05),
      Step(goodbye_05, medium).reads(oneReply).then(goodbye_06),
      // The last picture of them is not to be broken by a fade.
      Step(goodbye_06, group).cutsTo(goodbye_end),
  };
}

}  // namespace

void describeSharedEvenings(Rooms& rooms) {
  // It snows in the simulator's aurora.
  for (const Step& step : firstMegaDate()) rooms.describe(step.room, {.weather = Weather::snow});
  rooms.describe(megadate01_exit, {.weather = Weather::snow});
}

std::vector<Evening> sharedEvenings() {
  return {{&aurora, firstMegaDate()},
          {&lookout, secondMegaDate()},
          {&afterwards, thirdMegaDate()},
          {&chamber, goodbye()}};
}

}  // namespace vq::dates
