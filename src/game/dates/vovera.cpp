#include <algorithm>
#include <utility>

#include "game/dates/evenings.h"

namespace vq::dates {
namespace {

using enum Room;
using enum Shot;
using enum Choice;

bool twoSchematics(const Game& game) { return game.progress[qtySchematics] >= 2; }

std::vector<Step> firstDate() {
  return {
      Step(dateVovera01_00, establishing).then(dateVovera01_01),

      Step(dateVovera01_01, medium)
          .idle()
          .topics(dateVovera01_02a, dateVovera01_02b, dateVovera01_02c)
          .then(dateVovera01_03),
      Step(dateVovera01_02a, closeUp).then(dateVovera01_01),
      Step(dateVovera01_02b, closeUp).then(dateVovera01_01),
      Step(dateVovera01_02c, closeUp).then(dateVovera01_01),

      Step(dateVovera01_03, longShot).idle().tracked().then(dateVovera01_04),

      Step(dateVovera01_04, medium)
          .idle()
          .topics(dateVovera01_05a, dateVovera01_05b, dateVovera01_05c)
          .bringsUp(twoSchematics)
          .then(dateVovera01_06),
      Step(dateVovera01_05a, closeUp).then(dateVovera01_04),
      Step(dateVovera01_05b, closeUp).then(dateVovera01_04),
      Step(dateVovera01_05c, closeUp).then(dateVovera01_04),

      Step(dateVovera01_06, medium).idle().either(twoSchematics, 3, 2).then(cutDateVoveraLast),
  };
}

/// This table keeps the topic that needs a find in its middle column.
void findLast(Talk& talk) {
  talk.all();
  std::swap(talk.answer(triangle), talk.answer(circle));
}

/// Each of the two answers has three replies, one for each thing that the player said on the first date.
void takenUpAgain(Talk& talk) {
  const int said = std::max(talk.game.progress[dat_vovera01_03] - 1, 0);
  replyWith(talk.all(), {said, said + 3});
}

std::vector<Step> secondDate() {
  return {
      Step(dateVovera02_00, establishing).then(dateVovera02_01),

      Step(dateVovera02_01, medium)
          .idle()
          .reads(findLast)
          .topics(dateVovera02_02a, dateVovera02_02b, dateVovera02_02c)
          .bringsUp(known({clb2_schematics}))
          .then(dateVovera02_04),
      Step(dateVovera02_02a, closeUp).then(dateVovera02_01),
      Step(dateVovera02_02b, closeUp).only({0, 1}).forks(dateVovera02_03a, dateVovera02_03b),
      Step(dateVovera02_03a, longShot).idle().then(dateVovera02_01),
      Step(dateVovera02_03b, longShot).then(dateVovera02_01),
      Step(dateVovera02_02c, closeUp).either(twoSchematics, 1, 0).then(dateVovera02_01),

      Step(dateVovera02_04, medium).idle().reads(takenUpAgain).then(dateVovera02_05),
      Step(dateVovera02_05, closeUp).then(dateVovera02_06),
      Step(dateVovera02_06, medium).idle().then(dateVovera02_exit),
  };
}

std::vector<Step> thirdDate() {
  return {
      Step(dateVovera03_00, establishing).then(dateVovera03_01),
      Step(dateVovera03_01, medium).idle().then(dateVovera03_02),
      Step(dateVovera03_02, closeUp).then(dateVovera03_03),
      Step(dateVovera03_03, medium).then(dateVovera03_04),

      Step(dateVovera03_04, closeUp)
          .topics(dateVovera03_05a, dateVovera03_05b, dateVovera03_05c)
          .bringsUp(known({clb3_schem04}))
          .then(dateVovera03_07),
      Step(dateVovera03_05a, closeUp).then(dateVovera03_06a),
      Step(dateVovera03_06a, medium).then(dateVovera03_04),
      Step(dateVovera03_05b, closeUp).then(dateVovera03_04),
      Step(dateVovera03_05c, closeUp)
          .either(known({dat_vovera01_05c, dat_vovera02_02c}), 6, 5)
          .then(dateVovera03_04),

      Step(dateVovera03_07, medium).then(dateVovera03_exit),
  };
}

}  // namespace

std::vector<Evening> voverasEvenings() {
  return {{&office, firstDate()}, {&office, secondDate()}, {&office, thirdDate()}};
}

}  // namespace vq::dates
