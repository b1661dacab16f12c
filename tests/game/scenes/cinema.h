#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "game/dialogue/text_box.h"
#include "game/player/player.h"
#include "game/text/language.h"
#include "support/reader.h"

namespace vq::test {

/// A player who sits through scenes, reading on wherever there is a text.
class Cinema : public testing::Test, protected Stage {
 protected:
  Cinema() {
    run(8_frames);
    buildTexts(game());
  }

  void setClock(int day, DayTime time) {
    game().ensure<objPlayer>();
    state().whichDay = day;
    state().dayTime = time;
    state().whichAct = day < stormDay ? 1 : 2;
  }

  /// The rooms passed through on the way to `last`, with the present one and without that.
  std::vector<Room> watchUntil(Room last) {
    std::vector<Room> seen;
    for (int turns = 0; game().room() != last && turns < 200 * rt::framesPerSecond; ++turns) {
      if (seen.empty() || seen.back() != game().room()) seen.push_back(game().room());
      if (state().textBox == TextBox::open) readOn(*this, std::vector(4, Choice::square));
      run();
    }
    EXPECT_EQ(nameOf(game().room()), nameOf(last));
    return seen;
  }

  /// Once the fade has cleared, the player is seen and can walk.
  void expectPlay(Vec at) {
    EXPECT_EQ(game().player->position, at);
    run(20_ticks);
    if (state().textBox == TextBox::open) readOn(*this, std::vector(4, Choice::square));
    EXPECT_TRUE(game().player->visible);
    EXPECT_FALSE(state().titleScreen);
    EXPECT_FALSE(state().cc_control());
  }
};

}  // namespace vq::test
