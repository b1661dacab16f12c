#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/core/game.h"

// What the developer's views are drawn and worded with.

namespace vq {

inline constexpr rt::Font font_debug = "font_debug"_font;

namespace debugInk {
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour green{0, 255, 0};
inline constexpr Colour darkGreen{0, 128, 0};
inline constexpr Colour blue{0, 0, 255};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour magenta{255, 0, 255};
inline constexpr Colour cyan{0, 255, 255};
inline constexpr Colour orange{255, 160, 64};
}  // namespace debugInk

/// Enumerations and flags show as the numbers that a save holds.
template <typename Value>
std::string debugText(const Value& value) {
  if constexpr (std::is_enum_v<Value> || std::is_same_v<Value, bool>)
    return std::to_string(static_cast<int>(value));
  else if constexpr (std::is_floating_point_v<Value>)
    return fmt::format("{:.5g}", value);
  else if constexpr (std::is_same_v<Value, Timer>)
    return std::to_string(value.remaining().count);
  else if constexpr (std::is_same_v<Value, Vec>)
    return debugText(value.x) + " / " + debugText(value.y);
  else if constexpr (std::is_same_v<Value, rt::Size>)
    return fmt::format("{} x {}", value.width, value.height);
  else
    return fmt::format("{}", value);
}

/// "label: value", or "label: one / two".
template <typename First, typename... More>
std::string Debug_Line(std::string_view label, const First& first, const More&... more) {
  return ((std::string(label) + ": " + debugText(first)) + ... + (" / " + debugText(more)));
}

std::string Debug_MapValue(const Progress& progress, Key key);
std::string_view Debug_RoomNameSafe(Room room);
/// The name of an instance's class.
std::string objectName(const rt::Instance& instance);

struct DebugPanel {
  std::string_view title;
  Colour colour;
  std::vector<std::string> lines;

  double height() const;
};

/// Returns the height at which the next panel begins.
double Debug_DrawBox(Draw& draw, const DebugPanel& panel, Vec corner, double width);

/// Shows the blocked cells of the path grid, and the one that the player stands in.
void scr_debug_draw_path_grid(const Game& game, Draw& draw);

}  // namespace vq
