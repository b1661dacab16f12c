#pragma once

#include <optional>

#include "game/core/game.h"

namespace vq {

enum class TapKind { normal, scan };

/// The one button over the thing in reach, for those who play by touch or mouse.
class objUIcontextualTapButton : public Object {
 public:
  explicit objUIcontextualTapButton(Game& owner);

  Handle<rt::Instance> myInstance;

  /// Whether a canvas point lies on the button as it was last drawn.
  bool hit(Vec point) const;

  void step() override;
  void draw(Draw&) override {}
  void drawOverlay(Draw& draw) override;

 private:
  bool wanted();

  std::optional<Rect> hitArea_;
};

/// Where the button for `target` stands: over the middle of its zone, inside the view and clear of the
/// label strip, and never on the player who stands there to use it, nor over their head on the thing.
Vec tapButtonPlace(Game& game, const rt::Instance& target, Sprite button);
/// Puts the tap button over `target`, if the touch interface is in use. The last call of a frame wins.
void CreateTapUItarget(Game& game, rt::Instance& target, TapKind kind = TapKind::normal);
bool pointerOnTapButton(Game& game);

}  // namespace vq
