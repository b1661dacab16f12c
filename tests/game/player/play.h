#pragma once

#include <gmock/gmock.h>

#include "game/player/player.h"
#include "support/stage.h"

namespace vq::test {

/// The player in an empty room, standing in `zone`, with a second empty room to travel to.
class Play : public testing::Test, protected Stage {
 protected:
  static constexpr Vec start{100, 100};
  static constexpr Rect zone{90, 90, 20, 20};
  static constexpr Room nextRoom = "colAhub"_room;

  explicit Play(BuildTarget build = {}) : Stage(build) {
    run(8_frames);
    blank(nextRoom);
  }

  /// Enters the room and waits until everything in it is ready.
  void begin(std::function<void(RoomSetup&)> fill = [](RoomSetup&) {}) {
    game().ensure<objPlayer>().placeAt(start);
    enter(std::move(fill));
    run(8_frames);
  }

  objPlayer& player() { return *game().world.find<objPlayer>(); }
  void tap(Vec roomPoint) { click(game().world.toCanvas(roomPoint)); }
  void confirm() { press(rt::Key::space); }
  std::string text(TextName name) { return game().texts[name]; }

  /// Pages on to a question or to the end of the text.
  void read() {
    run(3_ticks);
    for (int presses = 0;
         presses < 50 && state().textBox == TextBox::open && state().answerBox != AnswerBox::open;
         ++presses) {
      confirm();
      runUntil([this] { return state().textBox == TextBox::none; }, 15_ticks);
    }
  }

  /// Takes the answer with this digit.
  void answer(char digit) {
    read();
    ASSERT_EQ(state().answerBox, AnswerBox::open);
    press(rt::keyOf(digit));
  }
};

}  // namespace vq::test
