/*
 * Gives an object in a room its timers, contact and picture areas, movement and animation.
 * `runTimers`, `move` and `animate` each advance it by one step and may call back into its
 * handlers, so they bring their own state up to date first. Timers belong to the instance or its
 * one-shot list, and `timers_` only points to them.
 */
#include "runtime/instance.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/world.h"

namespace rt {

Timer::Timer(Instance* owner, std::function<void()> action) : owner_(*owner), action_(std::move(action)) {
  // The address is kept, so a timer must not move while it is registered.
  owner->timers_.push_back(this);
}

void Timer::arm(Frames delay) {
  remaining_ = std::max(delay.count, 0);
  // The frame of arming does not count: armed with 2 in frame 10, a timer stepped once a frame
  // fires in frame 12.
  armedIn_ = owner_.world.frameNumber();
}

void Instance::after(Frames delay, std::function<void()> action) {
  // At least 1, as the countdown fires on stepping from 1 to 0.
  oneShots_.emplace_back(this, std::move(action)).arm(Frames{std::max(delay.count, 1)});
}

void Instance::runTimers() {
  // By index, as an action may add a one-shot.
  for (std::size_t i = 0; i < timers_.size() && !removed_; ++i) {
    Timer& timer = *timers_[i];
    if (!timer.running() || timer.armedIn_ == world.frameNumber()) continue;
    // The count is already 0 when the action runs, so the action may arm the timer again.
    if (--timer.remaining_ == 0 && timer.action_) timer.action_();
  }
  // Left until after the loop, so no action is destroyed while it runs. The pointer is erased
  // before the timer goes.
  oneShots_.remove_if([this](Timer& timer) { return !timer.running() && std::erase(timers_, &timer) > 0; });
}

void Instance::remove() {
  // The flag is set first, so a `destroy` that calls `remove` does not run again.
  if (!std::exchange(removed_, true)) destroy();
}

Rect Instance::bounds() const {
  if (!mask && !sprite) return {position.x, position.y, 0, 0};
  const Rect shape = mask ? *mask : world.host.catalog[sprite].mask;
  // A negative scale swaps the edges, which `between` sorts out: edges -4 and 6 at scale -1 become
  // 4 and -6, giving left -6 and width 10.
  return Rect::between({shape.x * scale.x, shape.y * scale.y},
                       {shape.right() * scale.x, shape.bottom() * scale.y})
      .moved(position);
}

Rect Instance::drawnArea() const {
  if (!sprite) return {position.x, position.y, 0, 0};
  const SpriteInfo& picture = world.host.catalog[sprite];
  const Vec corner = picture.origin * -1;
  const Vec size{1.0 * picture.size.width, 1.0 * picture.size.height};
  return Rect::between({corner.x * scale.x, corner.y * scale.y},
                       {(corner.x + size.x) * scale.x, (corner.y + size.y) * scale.y})
      .moved(position);
}

int Instance::frameCount() const { return sprite ? world.host.catalog[sprite].frames : 0; }

void Instance::holdLastFrame() {
  frame = std::max(frameCount() - 1, 0);
  frameRate = 0;
}

void Instance::drawSelf(Draw& draw) const {
  draw.sprite(sprite, position,
              {.frame = frame, .scale = scale, .angle = angle, .tint = tint, .alpha = alpha});
}

void Instance::followPath(std::vector<Vec> points, double speed) {
  // Stored backwards, so the next point is at the back, where removing it is cheap.
  path_.assign(points.rbegin(), points.rend());
  pathSpeed = speed;
}

void Instance::move() {
  position += velocity;
  if (path_.empty()) return;
  for (double stride = pathSpeed; !path_.empty(); path_.pop_back()) {
    const Vec way = path_.back() - position;
    const double distance = std::hypot(way.x, way.y);
    if (distance > stride) {
      position += way * (stride / distance);
      return;
    }
    position = path_.back();
    // What is left of the step goes towards the next point: at speed 5, a point 3 away leaves 2.
    stride -= distance;
  }
  pathEnd();
}

void Instance::animate() {
  if (frameRate == 0) return;
  frame += frameRate;
  const int frames = frameCount();
  if (frames == 0 || (less(frame, frames) && !less(frame, 0))) return;
  // With 4 frames, 4.2 wraps to 0.2 and -0.5 to 3.5. The maximum catches 3.999995, which counts as
  // 4 and would end just below 0.
  frame = std::max(frame - frames * std::floor((frame + tolerance) / frames), 0.0);
  animationEnd();
}

}  // namespace rt
