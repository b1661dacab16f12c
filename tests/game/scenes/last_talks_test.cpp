#include "cinema.h"

namespace vq::test {
namespace {

class LastTalks : public Cinema {
 protected:
  /// From the broken core to the end of the chain, with the square answer to every question but the
  /// choice. The rooms passed through.
  std::vector<Room> talkThrough(Choice choice) {
    setClock(lastDay, DayTime::back);
    state().returnPoint = {"aiRoom_act4"_room, {150, 190}};
    blank("aiRoom_act4"_room);
    enter("cut_day16_end00"_room);
    std::vector<Room> seen;
    for (int turns = 0; turns < 100 * rt::framesPerSecond && game().room() != "aiRoom_act4"_room; ++turns) {
      if (seen.empty() || seen.back() != game().room()) seen.push_back(game().room());
      if (state().textBox == TextBox::open)
        readOn(*this, {game().room() == "cut_day16_end02"_room ? choice : Choice::square});
      run();
    }
    return seen;
  }
};

TEST_F(LastTalks, TheFirstAnswerGoesAloneAndTheSecondTogether) {
  const struct {
    Choice choice;
    Ending ending;
    Room last;
  } cases[] = {{Choice::square, Ending::vornal, "cut_day16_end03a"_room},
               {Choice::triangle, Ending::quibri, "cut_day16_end03b"_room}};
  for (const auto& [choice, ending, last] : cases) {
    SCOPED_TRACE(nameOf(last));
    state().whichEnd = ending == Ending::vornal ? Ending::quibri : Ending::vornal;
    const std::vector<Room> seen = talkThrough(choice);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), last);
    EXPECT_EQ(seen.size(), 6u) << "five talks, then the one that follows the choice";
    ASSERT_EQ(game().room(), "aiRoom_act4"_room);
    EXPECT_EQ(state().whichEnd, ending);
    EXPECT_EQ(state().dayTime, DayTime::evening);
    expectPlay({150, 190});
    // Only the talks that are heard once more record themselves; the choice lives in the ending alone.
    for (const Key kept : {"cut_day16_end00"_key, "cut_day16_end01"_key})
      EXPECT_TRUE(progress().touched(kept)) << kept.name();
    for (const Key unkept : {"cut_day16_end01a"_key, "cut_day16_end01b"_key, "cut_day16_end02"_key})
      EXPECT_FALSE(progress().touched(unkept)) << unkept.name();
  }
}

}  // namespace
}  // namespace vq::test
