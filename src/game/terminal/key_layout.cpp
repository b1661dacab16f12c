/*
 * Builds the on-screen keyboard from a grid of characters, and answers where its keys are and how
 * the cursor moves between them. The table is laid out once, on first use, and its caps keep their
 * addresses, which the cursor and the drawing compare. Cells with the same code become one key.
 * Pointer lookups go by area, cursor moves by cell.
 */
#include "game/terminal/key_layout.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/core/constants.h"

namespace vq {
namespace {

constexpr double keySize = 86;
constexpr double spaceBarWidth = 306;
constexpr double pitch = 108;
constexpr double firstColumn = State::guiTL + 77;
constexpr double digitRow = State::guiTL + 357;
constexpr double letterRow = digitRow + 125;
constexpr int enterColumn = 10;

/// The key of every cell, by its code.
constexpr std::string_view cursorID[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL\b\r", "ZXCV   BNM\r"};

Rect cellArea(int column, int row) {
  return {firstColumn + column * pitch, row == 0 ? digitRow : letterRow + (row - 1) * pitch, keySize,
          keySize};
}

std::vector<KeyCap> layOut() {
  std::vector<KeyCap> caps;
  for (int row = 0; row < std::ssize(cursorID); ++row)
    for (int column = 0; column < std::ssize(cursorID[row]); ++column) {
      const rt::Key code = rt::keyOf(cursorID[row][indexOf(column)]);
      const Rect cell = cellArea(column, row);
      // A repeated code stretches the first cap to the new cell's far corner but keeps its column
      // and row. Enter, in two rows, becomes 108 + 86 = 194 high.
      if (const auto begun = std::ranges::find(caps, code, &KeyCap::code); begun != caps.end())
        begun->area = Rect::between(begun->area.corner(), {cell.right(), cell.bottom()});
      else
        caps.push_back({code, column, row, cell});
    }
  // The space bar stands a little proud of the three cells that it covers.
  std::ranges::find(caps, rt::keyOf(' '), &KeyCap::code)->area.width = spaceBarWidth;
  return caps;
}

const KeyCap* keyInCell(int column, int row) {
  // The comparison is unsigned, so a row or column of -1 is turned away like one past the end.
  if (indexOf(row) >= std::size(cursorID) || indexOf(column) >= cursorID[row].size()) return nullptr;
  return keyCapOf(rt::keyOf(cursorID[row][indexOf(column)]));
}

bool covers(const KeyCap& cap, Vec point) {
  const Rect& area = cap.area;
  return point.x >= area.x && point.x <= area.right() && point.y >= area.y && point.y <= area.bottom();
}

}  // namespace

std::span<const KeyCap> keyCaps() {
  static const std::vector<KeyCap> caps = layOut();
  return caps;
}

const KeyCap& exitKeyCap() {
  static const KeyCap cap{cancelKey, 0, 4, cellArea(enterColumn, 3).moved({235, 147})};
  return cap;
}

const KeyCap* keyCapOf(rt::Key code) {
  // Keypad codes are shifted onto the digits: numpad7 is 7 past numpad0 and becomes '7'.
  if (code >= rt::Key::numpad0 && code <= rt::Key::numpad9)
    code = rt::keyOf(static_cast<char>('0' + indexOf(code) - indexOf(rt::Key::numpad0)));
  const auto found = std::ranges::find(keyCaps(), code, &KeyCap::code);
  return found == keyCaps().end() ? nullptr : &*found;
}

const KeyCap* keyCapAt(Vec point, bool withExit) {
  for (const KeyCap& cap : keyCaps())
    if (covers(cap, point)) return &cap;
  return withExit && covers(exitKeyCap(), point) ? &exitKeyCap() : nullptr;
}

const KeyCap& neighbourOf(const KeyCap& from, CursorMove move, TerminalKind kind) {
  if (move == CursorMove::up || move == CursorMove::down) {
    // Enter has no key above its first cell, and below that lies its own second cell.
    if (from.column == enterColumn) return from;
    const KeyCap* next = keyInCell(from.column, from.row + (move == CursorMove::up ? -1 : 1));
    // A refused key blocks the way up or down: with a name, up from Q meets 1 and stays.
    return next && keyAccepted(next->code, kind) ? *next : from;
  }
  const int stride = move == CursorMove::right ? 1 : -1;
  // Sideways, refused keys and the key's own other cells are stepped over: right from the space
  // bar, in column 4, passes 5 and 6 and reaches B in 7.
  for (int column = from.column + stride; const KeyCap* next = keyInCell(column, from.row); column += stride)
    if (next != &from && keyAccepted(next->code, kind)) return *next;
  return from;
}

bool keyAccepted(rt::Key code, TerminalKind kind) {
  const bool letter = code >= rt::keyOf('A') && code <= rt::keyOf('Z');
  return kind != TerminalKind::name || letter || code == backKey || code == menuKey;
}

}  // namespace vq
