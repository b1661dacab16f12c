/*
 * Lays out Vovera's three dates as tables of steps, each naming a room, its shot and the rooms
 * that can follow. Control goes from an establishing room to hubs: a hub's topic rooms lead back
 * to it, directly or through another room, and its own then() leads on. Conditions and answer
 * readers are handed over as functions, so the tables are built without a Game and progress is
 * read only when those functions run. voverasEvenings() gathers the three tables; the rest has
 * internal linkage, which lets vozi.cpp define its own firstDate() in the same namespace.
 */
#include <algorithm>
#include <utility>

#include "game/dates/evenings.h"

namespace vq::dates {
namespace {

using enum Shot;
using enum Choice;

// A count of 0 or 1 gives false, 2 or more gives true. The steps below take the function itself,
// not its result, so the count may still change after the tables are built.
bool twoSchematics(const Game& game) { return game.progress["qtySchematics"_key] >= 2; }

// The path is 00, the hub 01, then 03, the hub 04 and last 06. A topic room that led anywhere but
// back to its hub would cut the player off from the topics left there.
std::vector<Step> firstDate() {
  return {
      Step("dateVovera01_00"_room, establishing).then("dateVovera01_01"_room),

      Step("dateVovera01_01"_room, medium)
          .idle()
          .topics("dateVovera01_02a"_room, "dateVovera01_02b"_room, "dateVovera01_02c"_room)
          .then("dateVovera01_03"_room),
      Step("dateVovera01_02a"_room, closeUp).then("dateVovera01_01"_room),
      Step("dateVovera01_02b"_room, closeUp).then("dateVovera01_01"_room),
      Step("dateVovera01_02c"_room, closeUp).then("dateVovera01_01"_room),

      Step("dateVovera01_03"_room, longShot).idle().tracked().then("dateVovera01_04"_room),

      Step("dateVovera01_04"_room, medium)
          .idle()
          .topics("dateVovera01_05a"_room, "dateVovera01_05b"_room, "dateVovera01_05c"_room)
          .bringsUp(twoSchematics)
          .then("dateVovera01_06"_room),
      Step("dateVovera01_05a"_room, closeUp).then("dateVovera01_04"_room),
      Step("dateVovera01_05b"_room, closeUp).then("dateVovera01_04"_room),
      Step("dateVovera01_05c"_room, closeUp).then("dateVovera01_04"_room),

      Step("dateVovera01_06"_room, medium).idle().either(twoSchematics, 3, 2).then("cutDateVoveraLast"_room),
  };
}

/// This table keeps the topic that needs a find in its middle column.
void findLast(Talk& talk) {
  talk.all();
  // Whole answers change places, not just their words. The swap comes after all() so that it acts
  // on what that call leaves.
  std::swap(talk.answer(triangle), talk.answer(circle));
}

/// Each of the two answers has three replies, one for each thing that the player said on the first date.
void takenUpAgain(Talk& talk) {
  // Turns the stored number into an index from zero: 0 and 1 both give 0, 2 gives 1 and 3 gives 2.
  // Without the floor, a key with nothing stored would give -1.
  const int said = std::max(talk.game.progress["dat_vovera01_03"_key] - 1, 0);
  // The first answer draws on replies 0 to 2 and the second on 3 to 5, so a stored 3 picks replies
  // 2 and 5.
  replyWith(talk.all(), {said, said + 3});
}

// Topic b takes a longer way round than a and c: 02b forks to 03a or 03b, and both return to the
// hub 01.
std::vector<Step> secondDate() {
  return {
      Step("dateVovera02_00"_room, establishing).then("dateVovera02_01"_room),

      Step("dateVovera02_01"_room, medium)
          .idle()
          .reads(findLast)
          .topics("dateVovera02_02a"_room, "dateVovera02_02b"_room, "dateVovera02_02c"_room)
          .bringsUp(known({"clb2_schematics"_key}))
          .then("dateVovera02_04"_room),
      Step("dateVovera02_02a"_room, closeUp).then("dateVovera02_01"_room),
      Step("dateVovera02_02b"_room, closeUp)
          .only({0, 1})
          .forks("dateVovera02_03a"_room, "dateVovera02_03b"_room),
      Step("dateVovera02_03a"_room, longShot).idle().then("dateVovera02_01"_room),
      Step("dateVovera02_03b"_room, longShot).then("dateVovera02_01"_room),
      Step("dateVovera02_02c"_room, closeUp).either(twoSchematics, 1, 0).then("dateVovera02_01"_room),

      Step("dateVovera02_04"_room, medium).idle().reads(takenUpAgain).then("dateVovera02_05"_room),
      Step("dateVovera02_05"_room, closeUp).then("dateVovera02_06"_room),
      Step("dateVovera02_06"_room, medium).idle().then("dateVovera02_exit"_room),
  };
}

// Room 04 is the only hub here. Topic a passes through 06a on its way back, and the line of topic
// c depends on the keys numbered after the third topics of the two earlier dates.
std::vector<Step> thirdDate() {
  return {
      Step("dateVovera03_00"_room, establishing).then("dateVovera03_01"_room),
      Step("dateVovera03_01"_room, medium).idle().then("dateVovera03_02"_room),
      Step("dateVovera03_02"_room, closeUp).then("dateVovera03_03"_room),
      Step("dateVovera03_03"_room, medium).then("dateVovera03_04"_room),

      Step("dateVovera03_04"_room, closeUp)
          .topics("dateVovera03_05a"_room, "dateVovera03_05b"_room, "dateVovera03_05c"_room)
          .bringsUp(known({"clb3_schem04"_key}))
          .then("dateVovera03_07"_room),
      Step("dateVovera03_05a"_room, closeUp).then("dateVovera03_06a"_room),
      Step("dateVovera03_06a"_room, medium).then("dateVovera03_04"_room),
      Step("dateVovera03_05b"_room, closeUp).then("dateVovera03_04"_room),
      Step("dateVovera03_05c"_room, closeUp)
          .either(known({"dat_vovera01_05c"_key, "dat_vovera02_02c"_key}), 6, 5)
          .then("dateVovera03_04"_room),

      Step("dateVovera03_07"_room, medium).then("dateVovera03_exit"_room),
  };
}

}  // namespace

// The entries stand in the order of the dates, and every call builds the steps afresh.
std::vector<Evening> voverasEvenings() {
  return {{&office, firstDate()}, {&office, secondDate()}, {&office, thirdDate()}};
}

}  // namespace vq::dates
