/*
 * Plays a sprite through, then follows it with a second one, holds a frame, or rests and starts
 * over. Both `step` and `animationEnd` end a play through `playedThrough`, and a zero `frameRate`
 * marks the hold.
 */
#include "game/story/reel.h"

#include <utility>

#include "game/presentation/chance.h"

namespace vq {

Reel::Reel(Game& owner, Sprite picture, const Playback& playback) : objCutParent(owner), playback_(playback) {
  sprite = picture;
  depth = playback.depth;
  if (playback.mirrored) scale.x = -1;
  playFromStart();
}

void Reel::playFromStart() {
  frame = 0;
  frameRate = perTick(playback_.rate);
}

void Reel::step() {
  if (!held() && playback_.holdAt && !rt::less(frame, *playback_.holdAt)) playedThrough(*playback_.holdAt);
}

void Reel::animationEnd() {
  if (playback_.once || playback_.holdAt || playback_.then || playback_.rest) playedThrough(frameCount() - 1);
}

void Reel::playedThrough(int lastFrame) {
  // The exchange empties `then`, so the change happens once; `holdAt` belonged to the first
  // picture and goes with it. `onHold` isn't called here.
  if (playback_.then) {
    sprite = std::exchange(playback_.then, {});
    playback_.holdAt.reset();
    return playFromStart();
  }
  frame = lastFrame;
  frameRate = 0;
  if (playback_.rest) rest_.arm(between(game, playback_.rest->least, playback_.rest->most));
  if (onHold) onHold();
}

}  // namespace vq
