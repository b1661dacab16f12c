/*
 * Lays out three evenings with one partner as lists of rooms joined by name. Each opens on an
 * establishing shot, goes through one or two hubs whose topics lead back to them, and ends in a
 * run of plain steps. Position matters for the first entry, which is shown with the set's opening
 * picture. All three leave through `dateRizodu01_exit`, which is not a step but a parting room.
 */
#include "game/dates/evenings.h"

namespace vq::dates {
namespace {

using enum Shot;
using enum Choice;

// The second hub offers its third topic only with `agr_dogPhoto`. Without it the hub counts as
// talked out after 05a and 05b, so the date can still go on to 01_06.
std::vector<Step> firstDate() {
  return {
      Step("dateRizodu01_00"_room, establishing).then("dateRizodu01_01"_room),

      Step("dateRizodu01_01"_room, longShot)
          .idle()
          .topics("dateRizodu01_02a"_room, "dateRizodu01_02b"_room, "dateRizodu01_02c"_room)
          .then("dateRizodu01_03"_room),
      Step("dateRizodu01_02a"_room, closeUp).then("dateRizodu01_01"_room),
      Step("dateRizodu01_02b"_room, closeUp).then("dateRizodu01_01"_room),
      Step("dateRizodu01_02c"_room, closeUp).then("dateRizodu01_01"_room),

      Step("dateRizodu01_03"_room, medium).tracked().then("dateRizodu01_04"_room),

      Step("dateRizodu01_04"_room, longShot)
          .idle()
          .topics("dateRizodu01_05a"_room, "dateRizodu01_05b"_room, "dateRizodu01_05c"_room)
          .bringsUp(known({"agr_dogPhoto"_key}))
          .then("dateRizodu01_06"_room),
      Step("dateRizodu01_05a"_room, closeUp).then("dateRizodu01_04"_room),
      Step("dateRizodu01_05b"_room, closeUp).then("dateRizodu01_04"_room),
      Step("dateRizodu01_05c"_room, closeUp).then("dateRizodu01_04"_room),

      Step("dateRizodu01_06"_room, medium).then("dateRizodu01_exit"_room),
  };
}

// In 02_05, columns 5 and 6 are versions of one page: 5 is read if topic 02_02c was heard, 6 if
// not. The key `dat_rizodu02_02c` is derived from that topic's room name, so renaming the room
// means changing the conditions here and in the third evening.
std::vector<Step> secondDate() {
  return {
      Step("dateRizodu02_00"_room, establishing)
          .tracked()
          .thirdAnswerIf(known({"agr2_dataCard01"_key}))
          .then("dateRizodu02_01"_room),

      Step("dateRizodu02_01"_room, medium)
          .topics("dateRizodu02_02a"_room, "dateRizodu02_02b"_room, "dateRizodu02_02c"_room)
          .bringsUp(known({"agr2_labCoat01"_key}))
          .then("dateRizodu02_03"_room),
      Step("dateRizodu02_02a"_room, closeUp).then("dateRizodu02_01"_room),
      Step("dateRizodu02_02b"_room, closeUp).then("dateRizodu02_01"_room),
      Step("dateRizodu02_02c"_room, closeUp).then("dateRizodu02_01"_room),

      Step("dateRizodu02_03"_room, medium).then("dateRizodu02_04"_room),
      Step("dateRizodu02_04"_room, closeUp).idle().then("dateRizodu02_05"_room),
      Step("dateRizodu02_05"_room, medium)
          .idle()
          .either(known({"dat_rizodu02_02c"_key}), 5, 6)
          .then("dateRizodu02_06"_room),
      Step("dateRizodu02_06"_room, closeUp).then("dateRizodu01_exit"_room),
  };
}

// Step 03_05c looks back to the second evening: with `dat_rizodu02_02c` touched it skips column 0
// and reads 1, otherwise the reverse. Its answer is recorded, but whatever it is, the way leads
// back to the hub 03_04.
std::vector<Step> thirdDate() {
  return {
      Step("dateRizodu03_00"_room, establishing).then("dateRizodu03_01"_room),

      Step("dateRizodu03_01"_room, medium)
          .topics("dateRizodu03_02a"_room, "dateRizodu03_02b"_room, "dateRizodu03_02c"_room)
          .bringsUp(known({"agr3_rizoduNotes"_key}))
          .then("dateRizodu03_03"_room),
      Step("dateRizodu03_02a"_room, closeUp).then("dateRizodu03_01"_room),
      Step("dateRizodu03_02b"_room, closeUp).then("dateRizodu03_01"_room),
      Step("dateRizodu03_02c"_room, closeUp).then("dateRizodu03_01"_room),

      Step("dateRizodu03_03"_room, medium).then("dateRizodu03_04"_room),

      Step("dateRizodu03_04"_room, longShot)
          .topics("dateRizodu03_05a"_room, "dateRizodu03_05b"_room, "dateRizodu03_05c"_room)
          .bringsUp(known({"agr3_davaDodudozBody"_key}))
          .then("dateRizodu03_06"_room),
      Step("dateRizodu03_05a"_room, medium).then("dateRizodu03_04"_room),
      Step("dateRizodu03_05b"_room, medium).then("dateRizodu03_04"_room),
      Step("dateRizodu03_05c"_room, medium)
          .either(known({"dat_rizodu02_02c"_key}), 1, 0)
          .tracked()
          .chimes(square)
          .then("dateRizodu03_04"_room),

      Step("dateRizodu03_06"_room, closeUp).then("dateRizodu01_exit"_room),
  };
}

}  // namespace

// The order counts, as the caller gives out the days 4, 9 and 13 by position.
std::vector<Evening> rizodusEvenings() {
  return {{&farm, firstDate()}, {&farm, secondDate()}, {&farm, thirdDate()}};
}

}  // namespace vq::dates
