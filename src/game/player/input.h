#pragma once

#include <cstdint>
#include <optional>

#include "game/core/game.h"

namespace vq {

/// The input pass: picks the active input family and pad. It runs once, at the start of every frame.
void scr_inputCheck(Game& game);

/// Whether the touch interface is in use: always on a touch build, on a desktop after a click.
bool CheckIfMobile(const Game& game);
/// A desktop build that is not using the touch interface.
bool CheckIfDesktop(const Game& game);
inline bool CheckIfConsole(const Game& game) { return game.build.console(); }
bool CheckIfInputIsTouch(const Game& game);

enum class PromptMode { keys, pad, touch };
/// What the player has at hand: a pad that is plugged in comes first, used or not.
PromptMode GetUIPromptMode(const Game& game);
/// What the player is playing with now. Instructions are written for this.
PromptMode inputInUse(const Game& game);

// Which devices the player's input override lets through.
bool keysAllowed(const InputState& state);
bool padAllowed(const InputState& state);

enum class Tap { none, primary, secondary };
/// This frame's press of the mouse or the first finger. A console has none.
Tap CheckForTap(const Game& game);

/// Remembers when its owner was last tapped.
class DoubleTap {
 public:
  /// Notes a tap, and tells whether it came soon enough after the one before.
  bool tap(std::int64_t milliseconds);

 private:
  static constexpr std::int64_t doubleTapWindow = 500;

  std::optional<std::int64_t> lastTapTime_;
};

/// Whether this frame carries a confirm press. A tap anywhere counts.
bool GetPush(Game& game);
/// The same for something in reach, where only a double tap on the tap button counts.
bool GetPush(Game& game, DoubleTap& memory);

}  // namespace vq
