/*
 * Carries the camera's target to a goal and, if the pan ends in play, hands camera and control to
 * the player eight ticks later.
 */
#include "game/scenes/camera_target.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vq {

objFollowMe::objFollowMe(Game& owner, Pan settings) : Object(owner), pan(std::move(settings)) {}

void objFollowMe::step() {
  if (!pan.panStart) return;
  const Vec way = pan.panTo - position;
  if (rt::equal(way.x, 0) && rt::equal(way.y, 0)) return arrive();
  const bool near = std::max(std::abs(way.x), std::abs(way.y)) <= pan.slowWithin;
  const Vec stride = pan.speed * perTick(near ? 0.5 : 1);
  // Clamping each axis by itself prevents overshoot: 5 pixels left with a stride of 8 moves 5.
  // Speeds must not be negative.
  position += {std::clamp(way.x, -stride.x, stride.x), std::clamp(way.y, -stride.y, stride.y)};
}

void objFollowMe::arrive() {
  pan.panStart = false;
  if (!pan.endsInPlay) return;
  state.titleScreen = false;
  after(8_ticks, [this] {
    world.camera.target = game.player;
    state.holds.handBackAll();
    if (pan.onArrival) pan.onArrival();
  });
}

}  // namespace vq
