#pragma once

#include <functional>

#include "game/core/game.h"

namespace vq {

/// A button for pointer and touch near a corner of the screen.
class CornerButton : public Object {
 public:
  void create() override;
  void step() override;

 protected:
  enum class Corner { topRight, bottomRight };

  CornerButton(Game& owner, Corner corner, Frames check_duration);

  /// Asked anew every `check_duration` frames.
  virtual bool enableRule() = 0;
  virtual void press() = 0;
  void drawButton(Draw& draw, Sprite normal, Sprite pointedAt, bool dimmed) const;

  bool isEnabled = false;
  double insetX;          ///< From the right edge of the canvas.
  double artRadius = 18;  ///< In the picture's own pixels.

 private:
  Vec screenPosition() const;
  void check();

  Corner corner_;
  Frames checkDuration_;
  bool pointedAt_ = false;
  Timer check_{this, [this] { check(); }};
};

/// Pauses the game where there is no key or pad to do it.
class obj_ui_pauseButton : public CornerButton {
 public:
  explicit obj_ui_pauseButton(Game& owner);

  void drawOverlay(Draw& draw) override;

 private:
  bool enableRule() override;
  void press() override;

  bool canBeDisplayed_ = false;
};

/// Leaves the mission map.
class obj_ui_missionBackButton : public CornerButton {
 public:
  obj_ui_missionBackButton(Game& owner, std::function<void()> goBack);

  void drawOverlay(Draw& draw) override;

 private:
  bool enableRule() override;
  void press() override;

  std::function<void()> goBack_;
};

}  // namespace vq
