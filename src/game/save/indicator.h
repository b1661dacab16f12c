#pragma once

#include <string>

#include "game/core/game.h"

namespace vq {

/// A boxed word that types itself over and over.
class TypedSign {
 public:
  static constexpr double height = 56;

  explicit TypedSign(double typed = 0) : typed_(typed) {}

  static double width(const Draw& draw, const std::string& text);
  /// Types on by a frame and draws the box from its top left corner, in the font in force.
  void draw(Draw& draw, const std::string& text, Vec corner);

 private:
  double typed_;
};

/// A black box with an edge in the interface colour, which it leaves in force.
void drawSignBox(Draw& draw, Rect box);

/// Shows in the bottom right corner that a save or a load is running, and says when one went wrong.
class objGUISaveLoad : public Object {
 public:
  static constexpr Ticks noticeTime = 300_ticks;

  explicit objGUISaveLoad(Game& owner);

  /// `detail` is shown on a line of its own below the notice.
  void tell(TextName notice, std::string detail = {});
  void drawOverlayEnd(Draw& draw) override;

 private:
  void drawNotice(Draw& draw, Vec foot);

  TypedSign sign_;
  TextName notice_;
  std::string detail_;
  Timer noticeShown_{this};
};

void tellPlayer(Game& game, TextName notice, std::string detail = {});

}  // namespace vq
