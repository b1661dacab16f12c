#pragma once

#include <optional>

#include "game/dialogue/talk.h"

namespace vq {

/// What a pad with a light and a speaker is told of the dialogue. While one exists, the AI's reactions
/// to answers are its to play.
class PadFeedback : public Object {
 public:
  using Object::Object;

  virtual void textOpened() = 0;
  virtual void pageTurned() = 0;
  virtual void answerTaken(Choice choice, std::optional<AiEmote> emote) = 0;
  virtual void answersGone() = 0;
  // Both sounds have played on the main speakers too.
  virtual void pageShaken(Sound cry) = 0;
  virtual void scanCompleted(Sound result) = 0;
};

}  // namespace vq
