#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/core/story_types.h"

namespace vq {

class Game;

/// When a rule is judged: by the achievement for all the others, on entering a room, or every little while.
enum class AchievementKind { meta, roomStart, sweep };

/// An achievement, and the rule over the game's state that grants it.
struct AchievementRule {
  std::string_view name;
  AchievementKind kind;
  bool (*earned)(const Game& game) = nullptr;
};

/// The achievements in the order of their indexes, and how the last evening settles whose story the
/// player has seen through.
struct Achievements {
  std::span<const AchievementRule> rules;
  std::optional<Partner> (*completedPath)(const Game& game) = nullptr;
};

}  // namespace vq
