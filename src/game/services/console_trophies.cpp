/*
 * Starts the console's network and judges the sweep rules, both on timers that arm themselves
 * again.
 */
#include "game/services/console_trophies.h"

#include "game/services/achievements.h"
#include "game/services/interfaces.h"

namespace vq {

void objPlayStationCTRL::create() {
  const Target target = game.build.target;
  const bool isAllowableOS = target == Target::playStation4 || target == Target::playStation5;
  if (!network_ || !isAllowableOS) return remove();
  persistent = true;
  start_.arm(8_frames);
}

void objPlayStationCTRL::startNetwork() {
  state.trophyInit = network_->start();
  // Tries again every 15 ticks until the network reports that it has started.
  if (!state.trophyInit) start_.arm(15_ticks);
}

void objPlayStationCTRL::sweep() {
  network_->updateErrorDialog();
  judgeSweepRules(game, TrophyFlags::heeded);
  sweep_.arm(sweepPeriod);
}

void objPlayStationCTRL::roomStart() {
  network_->updateErrorDialog();
  // Ignores the trophy flags, so entering a room judges even the rules that sweep() skips as
  // closed. Arming the timer puts the next sweep a full period away.
  judgeSweepRules(game, TrophyFlags::ignored);
  sweep_.arm(sweepPeriod);
}

void objPlayStationCTRL::beginStep() {
  while (const auto id = network_->poll()) game.log("lb received social event with id {}", *id);
}

}  // namespace vq
