#pragma once

#include "game/story/ai_story.h"

// The AI's conversations that follow the calendar.

namespace vq {

/// The morning's briefing, after which the shuttle is ready.
class objAIStory_morn : public objAIStory {
 public:
  explicit objAIStory_morn(Game& owner);

  void roomEnd() override;
};

/// The talk over the day's finds, after which it is evening.
class objAIStory_sync : public objAIStory {
 public:
  explicit objAIStory_sync(Game& owner);

  void roomEnd() override;
};

/// The call that wakes the player for the evening's date.
class objAIStory_night : public objAIStory {
 public:
  explicit objAIStory_night(Game& owner);
};

class objAIStory_day16_04 : public objAIStory {
 public:
  explicit objAIStory_day16_04(Game& owner);
};

/// The call at the rift lookout. Its prompt calls `open`.
class objAIStory_Lookout02 : public objAIStory {
 public:
  explicit objAIStory_Lookout02(Game& owner);
};

class objStoryTrailer : public objAIStory {
 public:
  explicit objStoryTrailer(Game& owner);
};

}  // namespace vq
