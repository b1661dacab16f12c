/*
 * Judges the rules in the game's content and passes those that are earned to a single service.
 * Unlocks go through Platform_AchievementUnlock, which asks the service first and merely logs what
 * is already unlocked. A rule's place in the table is also its index for the service and the
 * trophy flags, so reordering the table shifts them all.
 */
#include "game/services/achievements.h"

#include "game/services/interfaces.h"

namespace vq {
namespace {

constexpr int metaIndex = 0;
/// The roll call, which follows it, is not asked for.
constexpr int lastIndexForMeta = 23;

// The desktop store wins over the online one, and the console comes last. The result can be null,
// which callers have to check.
AchievementService* serviceOf(const Game& game) {
  const Services& services = game.services;
  if (services.desktopStore) return services.desktopStore;
  if (services.onlineStore) return services.onlineStore;
  return services.console;
}

void judge(const Game& game, AchievementKind kind, TrophyFlags flags) {
  const auto rules = game.content.achievements.rules;
  for (int index = 0; index < std::ssize(rules); ++index) {
    const AchievementRule& rule = rules[indexOf(index)];
    const bool closed = flags == TrophyFlags::heeded && game.state.trophies[indexOf(index)] != 0;
    if (rule.kind == kind && !closed && rule.earned(game)) Platform_AchievementUnlock(game, rule.name, index);
  }
}

}  // namespace

bool Platform_AchievementIsUnlocked(const Game& game, std::string_view name, int index) {
  AchievementService* service = serviceOf(game);
  return service && service->unlocked(name, index);
}

void Platform_AchievementUnlock(const Game& game, std::string_view name, int index) {
  if (Platform_AchievementIsUnlocked(game, name, index))
    game.log("Platform_AchievementUnlock(): Steam cheevo '{}' is already unlocked", name);
  else if (AchievementService* service = serviceOf(game))
    service->unlock(name, index);
}

void judgeSweepRules(const Game& game, TrophyFlags flags) { judge(game, AchievementKind::sweep, flags); }

void judgeRoomStartRules(Game& game) {
  // Settled before the judging, so that rules see the new value. Without a path function or a
  // partner, whichComplete keeps its old value.
  if (const auto path = game.content.achievements.completedPath; path)
    if (const std::optional<Partner> partner = path(game)) game.state.whichComplete = *partner;
  judge(game, AchievementKind::roomStart, TrophyFlags::ignored);
}

void judgeMetaRule(const Game& game) {
  const auto rules = game.content.achievements.rules;
  // The loop reads indices 1 to 23, so a table needs at least 24 rules to get past this line.
  if (std::ssize(rules) <= lastIndexForMeta) return;
  for (int index = metaIndex + 1; index <= lastIndexForMeta; ++index)
    if (!Platform_AchievementIsUnlocked(game, rules[indexOf(index)].name, index)) return;
  Platform_AchievementUnlock(game, rules[metaIndex].name, metaIndex);
}

}  // namespace vq
