#pragma once

#include "game/core/game.h"

namespace vq {

/// A piece of the keyboard terminal: it fades with the frame, and goes with it.
class TerminalPiece : public Object {
 public:
  explicit TerminalPiece(Game& owner);

  void step() final;

 protected:
  /// Every frame while the terminal is opening or open.
  virtual void work() = 0;
};

/// The picture of the keys. It starts the cursor and the key entry.
class objTermKeyboard : public TerminalPiece {
 public:
  using TerminalPiece::TerminalPiece;

  void create() override;
  void drawOverlay(Draw& draw) override;

 private:
  void work() override;
};

}  // namespace vq
