/*
 * Drives a dialogue by keyboard, one frame per turn, and gathers the page texts, with a frame
 * limit so that a stuck dialogue still ends the loop.
 */
#include "support/reader.h"

#include "game/dialogue/answer_box.h"

namespace vq::test {

Pages readOn(Stage& stage, const std::vector<Choice>& answers) {
  rt::World& world = stage.game().world;
  Pages shown;
  stage.runUntil([&] { return world.exists<objTextBox>(); }, 60_frames);
  const Handle<objTextBox> box = world.find<objTextBox>();
  auto answer = answers.begin();
  for (int frames = 0; box && !stage.state().keyboardUp() && frames < 60 * rt::framesPerSecond; ++frames) {
    if (stage.state().answerBox == AnswerBox::open) {
      shown.push_back(box->page().text);
      if (answer == answers.end()) break;
      // The digit is the answer's index: index 2 presses '2', so an index has to stay below 10.
      stage.press(rt::keyOf(static_cast<char>('0' + indexOf(*answer++))));
    } else if (box->listening()) {
      // An incomplete page gets the key press but is not recorded, so it does not appear twice.
      if (box->pageComplete()) shown.push_back(box->page().text);
      stage.press(xKey);
    } else {
      stage.run();
    }
  }
  return shown;
}

Pages cells(Stage& stage, TextName table, std::initializer_list<Cell> wanted) {
  Pages texts;
  for (const Cell cell : wanted) texts.push_back(stage.game().texts.at(table, cell));
  return texts;
}

}  // namespace vq::test
