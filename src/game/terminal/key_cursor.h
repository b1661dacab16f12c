#pragma once

#include <array>

#include "game/terminal/key_layout.h"
#include "game/terminal/keyboard.h"

namespace vq {

enum class Verdict { none, refused, accepted };

/// The blinking mark on one key. A pad moves it, and so does a mouse that moves.
class objTermKeyHilight : public TerminalPiece {
 public:
  explicit objTermKeyHilight(Game& owner);

  const KeyCap& key() const { return *key_; }
  void moveTo(const KeyCap& key);

  Verdict answer() const { return verdictShown_.running() ? verdict_ : Verdict::none; }
  /// Turns the mark red or green for a moment.
  void show(Verdict verdict);

 private:
  void work() override;
  void followPad();
  void followMouse();
  void light();

  const KeyCap* key_;
  Verdict verdict_ = Verdict::none;
  Vec lastPointer_;
  std::array<bool, 4> stickPushed_{};  ///< By `CursorMove`: the stick moves the mark once a push.
  Timer verdictShown_{this};
  Timer blink_{this, [this] { alpha = 0; }};
};

}  // namespace vq
