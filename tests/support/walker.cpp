/*
 * Moves the player over the game's path grid and scans what it touches, running frames until the
 * goal or a frame limit is met.
 */
#include "support/walker.h"

#include "runtime/path_grid.h"

namespace vq::test {

std::vector<Vec> wayTo(Game& game, const rt::Instance& thing) {
  const Rect zone = thing.bounds();
  const rt::PathGrid& grid = *game.pathGrid;
  const Vec feet = game.player->position;
  const Vec start = grid.nearestFree(feet).value();
  const Vec goal = grid.nearestReachable(start, zone.centre()).value();
  // The nearest reachable point may still be too far off, so the player's box is tried there and
  // must overlap the thing's.
  if (!game.player->bounds().moved(goal - feet).overlaps(zone)) return {};
  return grid.findPath(start, goal).value();
}

bool walkTo(Stage& stage, const rt::Instance& thing) {
  constexpr double pace = 2;
  rt::Instance& player = *stage.game().player.get();
  const std::vector<Vec> way = wayTo(stage.game(), thing);
  if (way.empty()) return false;
  player.followPath(way, pace);
  const bool arrived = stage.runUntil([&] { return player.position == way.back(); }, 900_frames) >= 0;
  stage.run(4_frames);
  return arrived;
}

Pages scanHere(Stage& stage, const std::vector<Choice>& answers) {
  stage.hold(scanKey);
  stage.runUntil([&] { return stage.state().scanning == Scan::complete; }, 120_frames);
  // Released even when the scan ran out of time, or the key would stay down through the reading
  // that follows.
  stage.hold(scanKey, false);
  return readOn(stage, answers);
}

}  // namespace vq::test
