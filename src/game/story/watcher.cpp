/*
 * Sends the player into a room's story scene once its trigger is done and its seen flag is
 * untouched. The watch is looked up at room start and tested every step. When it falls due, the
 * destination is settled and a fade starts, whose callback changes the room.
 */
#include "game/story/watcher.h"

namespace vq {

void objCTRLcutscene::roomStart() {
  game.log("objCTRLcutscene: Room Start running...");
  if (const SceneWatch* found = game.content.missions.watchIn(game.room())) watch_ = found;
  whereTo_ = game.here().point;
  fade_.atSignal = [this] {
    game.log("objCTRLcutscene Step: setting alarm[0]...");
    return true;
  };
}

void objCTRLcutscene::step() {
  if (goNow_) {
    // Whatever hands control back meanwhile, the scene is on its way.
    state.holds.take(Hold::scene, Span::rooms);
    return;
  }
  if (!watch_ || !progress.done(watch_->trigger) || progress.touched(watch_->seen)) return;
  goNow_ = true;
  state.holds.take(Hold::scene, Span::rooms);
  watch_->wait ? after(*watch_->wait, [this] { begin(); }) : begin();
}

void objCTRLcutscene::begin() {
  // Without arrivesAtEntrance, the watch's own arrival point replaces the one stored at room
  // start, or the current point if it has none.
  if (!watch_->arrivesAtEntrance) whereTo_ = watch_->arrival.value_or(game.here().point);
  if (watch_->returns) state.returnPoint = game.here();
  fade_.start();
}

void objCTRLcutscene::enterScene() {
  game.log("objCTRLcutscene (alarm[0]): is going to room {}", nameOf(watch_->scene));
  if (game.player)
    game.log("objCTRLcutscene alarm[0]: getting x/y from objPlayer; x: {}, y: {}", whereTo_.x, whereTo_.y);
  else
    game.log("objCTRLcutscene alarm[0]: no objPlayer from which to get x/y!");
  game.goTo({watch_->scene, whereTo_});
  state.beginScene();
}

}  // namespace vq
