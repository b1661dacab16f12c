#pragma once

#include <span>

#include "game/core/state.h"

namespace vq {

/// A key of the on-screen keyboard. One that spans several cells goes by the first.
struct KeyCap {
  rt::Key code = {};
  int column = 0;
  int row = 0;
  Rect area;  ///< On the canvas.
};

enum class CursorMove { right, left, up, down };

/// The keys of the grid, row by row.
std::span<const KeyCap> keyCaps();
/// The place of the exit glyph among the touch instructions. It is not on the grid.
const KeyCap& exitKeyCap();

/// Null for a key that the grid lacks. The keypad's digits count as digits.
const KeyCap* keyCapOf(rt::Key code);
/// The key under a canvas point, its edges included; null between the keys.
const KeyCap* keyCapAt(Vec point, bool withExit);
/// Where the cursor goes from a key. It stays put at the edges, and off keys that `kind` refuses.
const KeyCap& neighbourOf(const KeyCap& from, CursorMove move, TerminalKind kind);

/// Whether a key does anything on that kind of keyboard: a name has only letters.
bool keyAccepted(rt::Key code, TerminalKind kind);

}  // namespace vq
