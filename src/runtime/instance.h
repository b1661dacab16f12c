#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/name.h"
#include "runtime/time.h"

namespace rt {

class Draw;
class Instance;
class World;
struct PadNotice;
struct SaveNotice;
struct SoundGroupNotice;

/// A countdown, as a member of its instance. Armed with N in frame F it fires in frame F + N. Timers
/// that run out together fire in the order of their declaration.
class Timer {
 public:
  explicit Timer(Instance* owner, std::function<void()> action = {});
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// Replaces a running count. A count below one frame cancels.
  void arm(Frames delay);
  void cancel() { remaining_ = 0; }
  bool running() const { return remaining_ > 0; }
  Frames remaining() const { return {remaining_}; }

 private:
  friend class Instance;

  Instance& owner_;
  std::function<void()> action_;
  int remaining_ = 0;
  std::int64_t armedIn_ = 0;
};

/// Something in a room. Handlers run in the order in which they are declared here.
class Instance : public std::enable_shared_from_this<Instance> {
 public:
  explicit Instance(World& home) : world(home) {}
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  Vec position;
  Vec previous;  ///< The position when this frame began.
  Vec velocity;  ///< Pixels a frame, added after the update.
  Vec scale{1, 1};
  double angle = 0;
  int depth = 0;  ///< Lower is in front.
  Sprite sprite;
  double frame = 0;      ///< The animation index.
  double frameRate = 0;  ///< Added to `frame` every frame.
  Colour tint = white;
  double alpha = 1;
  bool visible = true;
  std::optional<Rect> mask;  ///< Relative to the position, before scaling; unset takes the sprite's.

  bool persistent = false;    ///< Survives room changes.
  bool alwaysActive = false;  ///< Runs on while the world is suspended.
  bool touches = false;       ///< Sets off the `contact` of every instance that it overlaps.

  /// Runs inside the creating call, with the instance in place and visible to queries.
  virtual void create() {}
  virtual void gameStart() {}
  virtual void roomStart() {}

  virtual void padNotice(const PadNotice&) {}
  virtual void saveNotice(const SaveNotice&) {}
  virtual void soundGroupNotice(const SoundGroupNotice&) {}
  virtual void beginStep() {}
  virtual void step() {}
  virtual void pathEnd() {}
  virtual void contact(Instance&) {}
  virtual void endStep() {}
  /// The animation has wrapped around; `frame` is already back at its start.
  virtual void animationEnd() {}
  virtual void draw(Draw& draw) { drawSelf(draw); }
  virtual void drawOverlayBegin(Draw&) {}
  virtual void drawOverlay(Draw&) {}
  virtual void drawOverlayEnd(Draw&) {}

  virtual void roomEnd() {}
  /// Runs inside `remove`. Going with the room is no removal.
  virtual void destroy() {}
  /// The game is about to restart or to quit. Suspended instances hear it too.
  virtual void gameEnd() {}

  /// Takes the instance out of every query at once. The running handler may finish.
  void remove();
  bool removed() const { return removed_; }

  /// Runs `action` once, like a timer declared after all others.
  void after(Frames delay, std::function<void()> action);

  /// The contact rectangle in the room; empty without a mask or a sprite.
  Rect bounds() const;
  /// Where its picture is drawn in the room, at its scale; empty without a sprite.
  Rect drawnArea() const;
  bool overlaps(const Instance& other) const { return bounds().overlaps(other.bounds()); }
  int frameCount() const;
  /// Stops the animation on its last frame.
  void holdLastFrame();
  void drawSelf(Draw& draw) const;

  double pathSpeed = 0;  ///< Pixels a frame.
  /// Walks through `points` in turn, then calls `pathEnd`.
  void followPath(std::vector<Vec> points, double speed);
  void stopPath() { path_.clear(); }
  bool onPath() const { return !path_.empty(); }

 protected:
  World& world;

 private:
  friend class Timer;
  friend class World;

  void runTimers();
  void move();
  void animate();

  std::vector<Timer*> timers_;
  std::list<Timer> oneShots_;
  std::vector<Vec> path_;  ///< The next point is the last.
  bool removed_ = false;
  bool suspended_ = false;
};

/// Refers to an instance without keeping it: null once the instance is removed or its room has ended.
template <typename Kind>
class Handle {
 public:
  Handle() = default;
  Handle(Kind* target) : target_(target) {
    if (target) life_ = target->weak_from_this();
  }
  Handle(Kind& target) : Handle(&target) {}

  Kind* get() const {
    const std::shared_ptr<const Instance> alive = life_.lock();
    return alive && !alive->removed() ? target_ : nullptr;
  }
  Kind* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  Kind* target_ = nullptr;
  std::weak_ptr<const Instance> life_;
};

}  // namespace rt
