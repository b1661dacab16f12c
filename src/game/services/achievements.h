#pragma once

#include <string_view>

#include "game/core/game.h"

namespace vq {

// The adapter to whichever service the program has. Without one nothing is ever unlocked.
bool Platform_AchievementIsUnlocked(const Game& game, std::string_view name, int index);
void Platform_AchievementUnlock(const Game& game, std::string_view name, int index);

inline constexpr Ticks sweepPeriod = 15_ticks;

enum class TrophyFlags { ignored, heeded };

/// Grants what has been earned by being in a place or at a moment. A heeded flag closes its rule.
void judgeSweepRules(const Game& game, TrophyFlags flags = TrophyFlags::ignored);
/// Grants what has been earned by entering this room, and on the last evening settles `whichComplete`.
void judgeRoomStartRules(Game& game);
/// Grants the achievement for having the others.
void judgeMetaRule(const Game& game);

}  // namespace vq
