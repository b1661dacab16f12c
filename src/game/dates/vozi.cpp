/*
 * Lays out Vozi's three dates as tables of steps that link rooms by name. Two kinds of branching
 * occur: topics() offers rooms that lead back to the hub they came from, while the rooms of a
 * forks() step lead onward, so that choice is made once. What was answered on the second date
 * decides something on the third, through a progress key. vozisEvenings() puts the tables in
 * order, and all three end in the same exit room, dateVozi01_exit.
 */
#include "game/dates/evenings.h"

namespace vq::dates {
namespace {

using enum Shot;
using enum Choice;

// After the tracked room 01, the fork at 02 sends the player through one of 03a, 03b and 03c, and
// each of them leads to 04. Room 04 is a hub: 05a, 05b and 05c return to it, and its then() leads
// to the second tracked room, 06, and the exit.
std::vector<Step> firstDate() {
  return {
      Step("dateVozi01_00"_room, establishing).then("dateVozi01_01"_room),
      Step("dateVozi01_01"_room, medium).idle().tracked().then("dateVozi01_02"_room),

      Step("dateVozi01_02"_room, longShot)
          .idle()
          .forks("dateVozi01_03a"_room, "dateVozi01_03b"_room, "dateVozi01_03c"_room),
      Step("dateVozi01_03a"_room, closeUp).then("dateVozi01_04"_room),
      Step("dateVozi01_03b"_room, closeUp).then("dateVozi01_04"_room),
      Step("dateVozi01_03c"_room, closeUp).then("dateVozi01_04"_room),

      Step("dateVozi01_04"_room, medium)
          .idle()
          .topics("dateVozi01_05a"_room, "dateVozi01_05b"_room, "dateVozi01_05c"_room)
          .bringsUp(known({"cav_voziKnife"_key}))
          .then("dateVozi01_06"_room),
      Step("dateVozi01_05a"_room, closeUp).then("dateVozi01_04"_room),
      Step("dateVozi01_05b"_room, closeUp).then("dateVozi01_04"_room),
      Step("dateVozi01_05c"_room, closeUp).then("dateVozi01_04"_room),

      Step("dateVozi01_06"_room, medium).idle().tracked().chimes(square).then("dateVozi01_exit"_room),
  };
}

// Two hubs follow each other, 01 and 04, with the tracked room 03 between them. The third date
// tests the key dat_vozi02_03, so renumbering that room or dropping its tracking affects the
// opening of thirdDate() as well. Only the first hub has a bringsUp() condition; the second offers
// its topics without one.
std::vector<Step> secondDate() {
  return {
      Step("dateVozi02_00"_room, establishing).then("dateVozi02_01"_room),

      Step("dateVozi02_01"_room, medium)
          .idle()
          .topics("dateVozi02_02a"_room, "dateVozi02_02b"_room, "dateVozi02_02c"_room)
          .bringsUp(known({"cav2_renBody"_key}))
          .then("dateVozi02_03"_room),
      Step("dateVozi02_02a"_room, closeUp).then("dateVozi02_01"_room),
      Step("dateVozi02_02b"_room, closeUp).then("dateVozi02_01"_room),
      Step("dateVozi02_02c"_room, closeUp).then("dateVozi02_01"_room),

      Step("dateVozi02_03"_room, medium).idle().tracked().then("dateVozi02_04"_room),

      Step("dateVozi02_04"_room, longShot)
          .idle()
          .topics("dateVozi02_05a"_room, "dateVozi02_05b"_room, "dateVozi02_05c"_room)
          .then("dateVozi02_06"_room),
      Step("dateVozi02_05a"_room, closeUp).then("dateVozi02_04"_room),
      Step("dateVozi02_05b"_room, closeUp)
          .thirdAnswerIf(known({"clb2_medRec02"_key}))
          .then("dateVozi02_04"_room),
      Step("dateVozi02_05c"_room, closeUp).then("dateVozi02_04"_room),

      Step("dateVozi02_06"_room, medium).idle().then("dateVozi01_exit"_room),
  };
}

// The branches of 01 meet again at 03: the first goes there directly, the others by way of 02b or
// 02c. A new branch has to lead there too, or it would miss the hub at 04, whose three topics
// return to it before 06 closes the evening.
std::vector<Step> thirdDate() {
  return {
      Step("dateVozi03_00"_room, establishing).then("dateVozi03_01"_room),

      Step("dateVozi03_01"_room, medium)
          .idle()
          .forks("dateVozi03_03"_room, "dateVozi03_02b"_room, "dateVozi03_02c"_room)
          .bringsUp(chose("dat_vozi02_03"_key, circle)),
      Step("dateVozi03_02b"_room, closeUp).then("dateVozi03_03"_room),
      Step("dateVozi03_02c"_room, closeUp).then("dateVozi03_03"_room),

      Step("dateVozi03_03"_room, medium).idle().then("dateVozi03_04"_room),

      Step("dateVozi03_04"_room, longShot)
          .idle()
          .only({0, 2})
          .topics("dateVozi03_05a"_room, "dateVozi03_05b"_room, "dateVozi03_05c"_room)
          .bringsUp(known({"cav3_freyaDesk01"_key, "cav3_binhBody"_key}))
          .then("dateVozi03_06"_room),
      Step("dateVozi03_05a"_room, closeUp).then("dateVozi03_04"_room),
      Step("dateVozi03_05b"_room, closeUp).then("dateVozi03_04"_room),
      Step("dateVozi03_05c"_room, closeUp).then("dateVozi03_04"_room),

      Step("dateVozi03_06"_room, medium).idle().then("dateVozi01_exit"_room),
  };
}

}  // namespace

// The order of the entries is the order of the dates. The steps are built anew on each call and
// belong to the returned vector.
std::vector<Evening> vozisEvenings() {
  return {{&terrace, firstDate()}, {&terrace, secondDate()}, {&terrace, thirdDate()}};
}

}  // namespace vq::dates
