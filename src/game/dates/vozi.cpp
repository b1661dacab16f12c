#include "game/dates/evenings.h"

namespace vq::dates {
namespace {

using enum Room;
using enum Shot;
using enum Choice;

std::vector<Step> firstDate() {
  return {
      Step(dateVozi01_00, establishing).then(dateVozi01_01),
      Step(dateVozi01_01, medium).idle().tracked().then(dateVozi01_02),

      Step(dateVozi01_02, longShot).idle().forks(dateVozi01_03a, dateVozi01_03b, dateVozi01_03c),
      Step(dateVozi01_03a, closeUp).then(dateVozi01_04),
      Step(dateVozi01_03b, closeUp).then(dateVozi01_04),
      Step(dateVozi01_03c, closeUp).then(dateVozi01_04),

      Step(dateVozi01_04, medium)
          .idle()
          .topics(dateVozi01_05a, dateVozi01_05b, dateVozi01_05c)
          .bringsUp(known({cav_voziKnife}))
          .then(dateVozi01_06),
      Step(dateVozi01_05a, closeUp).then(dateVozi01_04),
      Step(dateVozi01_05b, closeUp).then(dateVozi01_04),
      Step(dateVozi01_05c, closeUp).then(dateVozi01_04),

      Step(dateVozi01_06, medium).idle().tracked().chimes(square).then(dateVozi01_exit),
  };
}

std::vector<Step> secondDate() {
  return {
      Step(dateVozi02_00, establishing).then(dateVozi02_01),

      Step(dateVozi02_01, medium)
          .idle()
          .topics(dateVozi02_02a, dateVozi02_02b, dateVozi02_02c)
          .bringsUp(known({cav2_renBody}))
          .then(dateVozi02_03),
      Step(dateVozi02_02a, closeUp).then(dateVozi02_01),
      Step(dateVozi02_02b, closeUp).then(dateVozi02_01),
      Step(dateVozi02_02c, closeUp).then(dateVozi02_01),

      Step(dateVozi02_03, medium).idle().tracked().then(dateVozi02_04),

      Step(dateVozi02_04, longShot)
          .idle()
          .topics(dateVozi02_05a, dateVozi02_05b, dateVozi02_05c)
          .then(dateVozi02_06),
      Step(dateVozi02_05a, closeUp).then(dateVozi02_04),
      Step(dateVozi02_05b, closeUp).thirdAnswerIf(known({clb2_medRec02})).then(dateVozi02_04),
      Step(dateVozi02_05c, closeUp).then(dateVozi02_04),

      Step(dateVozi02_06, medium).idle().then(dateVozi01_exit),
  };
}

std::vector<Step> thirdDate() {
  return {
      Step(dateVozi03_00, establishing).then(dateVozi03_01),

      Step(dateVozi03_01, medium)
          .idle()
          .forks(dateVozi03_03, dateVozi03_02b, dateVozi03_02c)
          .bringsUp(chose(dat_vozi02_03, circle)),
      Step(dateVozi03_02b, closeUp).then(dateVozi03_03),
      Step(dateVozi03_02c, closeUp).then(dateVozi03_03),

      Step(dateVozi03_03, medium).idle().then(dateVozi03_04),

      Step(dateVozi03_04, longShot)
          .idle()
          .only({0, 2})
          .topics(dateVozi03_05a, dateVozi03_05b, dateVozi03_05c)
          .bringsUp(known({cav3_freyaDesk01, cav3_binhBody}))
          .then(dateVozi03_06),
      Step(dateVozi03_05a, closeUp).then(dateVozi03_04),
      Step(dateVozi03_05b, closeUp).then(dateVozi03_04),
      Step(dateVozi03_05c, closeUp).then(dateVozi03_04),

      Step(dateVozi03_06, medium).idle().then(dateVozi01_exit),
  };
}

}  // namespace

std::vector<Evening> vozisEvenings() {
  return {{&terrace, firstDate()}, {&terrace, secondDate()}, {&terrace, thirdDate()}};
}

}  // namespace vq::dates
