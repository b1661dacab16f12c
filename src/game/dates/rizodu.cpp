#include "game/dates/evenings.h"

namespace vq::dates {
namespace {

using enum Room;
using enum Shot;
using enum Choice;

std::vector<Step> firstDate() {
  return {
      Step(dateRizodu01_00, establishing).then(dateRizodu01_01),

      Step(dateRizodu01_01, longShot)
          .idle()
          .topics(dateRizodu01_02a, dateRizodu01_02b, dateRizodu01_02c)
          .then(dateRizodu01_03),
      Step(dateRizodu01_02a, closeUp).then(dateRizodu01_01),
      Step(dateRizodu01_02b, closeUp).then(dateRizodu01_01),
      Step(dateRizodu01_02c, closeUp).then(dateRizodu01_01),

      Step(dateRizodu01_03, medium).tracked().then(dateRizodu01_04),

      Step(dateRizodu01_04, longShot)
          .idle()
          .topics(dateRizodu01_05a, dateRizodu01_05b, dateRizodu01_05c)
          .bringsUp(known({agr_dogPhoto}))
          .then(dateRizodu01_06),
      Step(dateRizodu01_05a, closeUp).then(dateRizodu01_04),
      Step(dateRizodu01_05b, closeUp).then(dateRizodu01_04),
      Step(dateRizodu01_05c, closeUp).then(dateRizodu01_04),

      Step(dateRizodu01_06, medium).then(dateRizodu01_exit),
  };
}

std::vector<Step> secondDate() {
  return {
      Step(dateRizodu02_00, establishing)
          .tracked()
          .thirdAnswerIf(known({agr2_dataCard01}))
          .then(dateRizodu02_01),

      Step(dateRizodu02_01, medium)
          .topics(dateRizodu02_02a, dateRizodu02_02b, dateRizodu02_02c)
          .bringsUp(known({agr2_labCoat01}))
          .then(dateRizodu02_03),
      Step(dateRizodu02_02a, closeUp).then(dateRizodu02_01),
      Step(dateRizodu02_02b, closeUp).then(dateRizodu02_01),
      Step(dateRizodu02_02c, closeUp).then(dateRizodu02_01),

      Step(dateRizodu02_03, medium).then(dateRizodu02_04),
      Step(dateRizodu02_04, closeUp).idle().then(dateRizodu02_05),
      Step(dateRizodu02_05, medium).idle().either(known({dat_rizodu02_02c}), 5, 6).then(dateRizodu02_06),
      Step(dateRizodu02_06, closeUp).then(dateRizodu01_exit),
  };
}

std::vector<Step> thirdDate() {
  return {
      Step(dateRizodu03_00, establishing).then(dateRizodu03_01),

      Step(dateRizodu03_01, medium)
          .topics(dateRizodu03_02a, dateRizodu03_02b, dateRizodu03_02c)
          .bringsUp(known({agr3_rizoduNotes}))
          .then(dateRizodu03_03),
      Step(dateRizodu03_02a, closeUp).then(dateRizodu03_01),
      Step(dateRizodu03_02b, closeUp).then(dateRizodu03_01),
      Step(dateRizodu03_02c, closeUp).then(dateRizodu03_01),

      Step(dateRizodu03_03, medium).then(dateRizodu03_04),

      Step(dateRizodu03_04, longShot)
          .topics(dateRizodu03_05a, dateRizodu03_05b, dateRizodu03_05c)
          .bringsUp(known({agr3_davaDodudozBody}))
          .then(dateRizodu03_06),
      Step(dateRizodu03_05a, medium).then(dateRizodu03_04),
      Step(dateRizodu03_05b, medium).then(dateRizodu03_04),
      Step(dateRizodu03_05c, medium)
          .either(known({dat_rizodu02_02c}), 1, 0)
          .tracked()
          .chimes(square)
          .then(dateRizodu03_04),

      Step(dateRizodu03_06, closeUp).then(dateRizodu01_exit),
  };
}

}  // namespace

std::vector<Evening> rizodusEvenings() {
  return {{&farm, firstDate()}, {&farm, secondDate()}, {&farm, thirdDate()}};
}

}  // namespace vq::dates
