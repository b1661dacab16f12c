#pragma once

#include <optional>

#include "game/dialogue/text_box.h"

namespace vq {

/// The answers to the dialogue box's question, at its right. It takes one choice, and holds the
/// dialogue box up until it has gone.
class objAnswers : public Object {
 public:
  objAnswers(Game& owner, objTextBox& box, Answers answers);

  const Answer& operator[](Choice choice) const { return answers_[slotOf(choice)]; }
  /// Where an answer stands on the canvas; empty for one that has no place.
  Rect area(Choice choice) const;

  void create() override;
  void step() override;
  void drawOverlay(Draw& draw) override;
  void roomEnd() override;

 private:
  std::optional<Choice> readButtons() const;
  std::optional<Choice> readPointer();
  void take(Choice choice);
  void drawHowTo(Draw& draw) const;
  void drawEntry(Draw& draw, Choice choice) const;

  Handle<objTextBox> box_;
  Answers answers_;
  std::optional<Choice> hovered_;
  std::optional<Choice> pressed_;  ///< By the pointer, or by having been taken.
  Timer linger_{this, [this] { state.answerBox = AnswerBox::none; }};
};

}  // namespace vq
