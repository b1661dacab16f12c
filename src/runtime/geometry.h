/*
 * Small value types for positions, sizes, areas and colours, with number comparisons that forgive
 * rounding. Only `less`, `greater` and `equal` use the tolerance; the `==` operators and the tests
 * of `Rect` compare exactly. The top of a rectangle is its smaller y.
 */
#pragma once

#include <cstdint>

namespace rt {

/// Numbers closer than this are equal, so that eighteen steps of 0.05 make 0.9.
inline constexpr double tolerance = 0.00001;

// The other two comparisons build on this one, so for ordinary numbers exactly one of the three
// holds. 0.9 is not less than 0.900001, so they are equal.
constexpr bool less(double a, double b) { return a < b - tolerance; }
constexpr bool greater(double a, double b) { return less(b, a); }
constexpr bool equal(double a, double b) { return !less(a, b) && !greater(a, b); }

struct Vec {
  double x = 0;
  double y = 0;

  constexpr Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
  constexpr Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
  constexpr Vec operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec& operator+=(Vec other) { return *this = *this + other; }
  constexpr bool operator==(const Vec&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const Size&) const = default;
};

/// Holds its left and top edges, but not its right and bottom ones.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  /// The rectangle between two opposite corners, in either order.
  static constexpr Rect between(Vec a, Vec b) {
    const double left = a.x < b.x ? a.x : b.x;
    const double top = a.y < b.y ? a.y : b.y;
    // The sum less twice the smaller is the distance: for x of 10 and 4, left is 4 and the width
    // 14 - 8 = 6.
    return {left, top, a.x + b.x - 2 * left, a.y + b.y - 2 * top};
  }

  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr Vec corner() const { return {x, y}; }
  constexpr Vec centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }
  constexpr Rect moved(Vec by) const { return {x + by.x, y + by.y, width, height}; }
  // A negative amount shrinks. A width of 10 grown by -6 ends at -2, which `empty` reports.
  constexpr Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  constexpr bool contains(Vec p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  constexpr bool overlaps(const Rect& o) const {
    // Without the checks for emptiness, a point inside the other rectangle would pass the edge
    // tests. Rectangles that merely touch do not overlap.
    return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  constexpr bool operator==(const Rect&) const = default;
};

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};

}  // namespace rt
