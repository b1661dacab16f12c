#pragma once

#include <string>

#include "game/core/game.h"

namespace vq {

/// The strip at the bottom left that names the thing in reach, and shows a running scan.
class objItemLabel : public Object {
 public:
  /// The button shown beside the name.
  enum class Action { none, confirm, scan };

  explicit objItemLabel(Game& owner);

  void claim(std::string label, Action action);
  /// Lets the label fade after a moment, unless something claims it first.
  void release(Frames delay = 4_ticks);
  Action action() const { return action_; }

  void step() override;
  void drawOverlay(Draw& draw) override;
  void roomEnd() override;

 private:
  void drawMeter(Draw& draw, Rect box) const;

  Action action_ = Action::none;
  Timer linger_{this};
  Timer pressed_{this};
};

inline objItemLabel& labelStrip(Game& game) { return game.ensure<objItemLabel>(); }

}  // namespace vq
