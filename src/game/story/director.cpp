/*
 * Builds a scene from chained calls, each of which either sets a timed cue or stores work for the
 * end of the room. Cues run from timers, and the first ending to fire fills `next_`, which `leave`
 * then follows. `roomEnd` runs the stored closings, so they happen whichever way the room is left.
 */
#include "game/story/director.h"

#include <utility>

#include "game/player/rumble.h"

namespace vq {

Director& Director::blocksControl() {
  state.holds.take(Hold::scene, Span::rooms);
  return *this;
}

Director& Director::hidesFog() {
  state.hideFilter = true;
  return *this;
}

Director& Director::shows(Sprite picture, const Playback& playback) {
  // Mirroring flips the picture about its origin, so the origin moves to the right edge to keep it
  // on screen.
  const double x = playback.mirrored ? world.camera.size.width : 0;
  reel_ = game.spawnAt<Reel>({x, 0}, picture, playback);
  return *this;
}

Director& Director::onHold(std::function<void(Director&)> action) {
  // Needs `shows` first, since the hook sits on the reel that it spawned.
  reel_->onHold = [this, action = std::move(action)] { action(*this); };
  return *this;
}

Director& Director::at(Ticks time, Action action) {
  time.count == 0 ? action() : after(time, std::move(action));
  return *this;
}

Director& Director::sound(Ticks time, Sound cue, double share) {
  return at(time, [this, cue, share] { game.playEffect(cue, share); });
}

Director& Director::vibrate(Ticks time, double strength, std::optional<Ticks> length) {
  return at(time, [this, strength, length] { scr_startRumble(game, strength, length); });
}

Director& Director::cutAt(Ticks time, Next next) {
  return at(time, [this, next] {
    // Tested when the cue fires, not when it is set: with `cutAt` 30 and `fadeAt` 50, the cut
    // claims `next_` at 30 and the fade then does nothing.
    if (next_) return;
    next_ = next;
    leave();
  });
}

Director& Director::fadeAt(Ticks time, Next next, FadeColour colour) {
  return at(time, [this, next, colour] {
    if (next_) return;
    next_ = next;
    fade_.start(colour);
  });
}

void Director::leave() { game.goTo(next_->room, next_->point); }

Director& Director::closing(Action action) {
  closings_.push_back(std::move(action));
  return *this;
}

Director& Director::backToPlay(std::optional<Way> arriving) {
  return closing([this, arriving] {
    state.endScene();
    if (arriving) state.whichWay = *arriving;
  });
}

Director& Director::records(Key key) {
  return closing([this, key] { progress.set(key); });
}

Director& Director::stopsVibration() {
  return closing([this] { stopVibration(game); });
}

void Director::roomEnd() {
  // In the order they were added, so a later closing can override what an earlier one set.
  for (const Action& action : closings_) action();
}

Director& scene(RoomSetup& room) {
  room.state.beginScene();
  return room.add<Director>();
}

}  // namespace vq
