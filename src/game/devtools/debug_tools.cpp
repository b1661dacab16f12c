/*
 * Holds the wording and drawing that the developer's views share: readable names and values, boxed
 * panels, and an overlay of the path grid. Panels stack because each box returns the height at
 * which the next may start.
 */
#include "game/devtools/debug_tools.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace vq {
namespace {

constexpr double margin = 10;
constexpr double titleHeight = 24;
constexpr double lineHeight = 22;
constexpr double panelGap = 12;

}  // namespace

std::string Debug_MapValue(const Progress& progress, Key key) {
  return key ? std::to_string(progress[key]) : "<undefined key>";
}

std::string_view Debug_RoomNameSafe(Room room) {
  return idNamed<Room>(nameOf(room)) ? nameOf(room) : "<undefined>";
}

std::string objectName(const rt::Instance& instance) {
  // typeid on a reference to a polymorphic object gives its actual class, not the declared one.
  const char* mangled = typeid(instance).name();
  // The demangler allocates with malloc, hence free as the deleter. It returns null on failure,
  // and the mangled name is used then.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : mangled;
  // Drops the namespaces: "vq::objPlayer" gives "objPlayer". Without a colon, npos + 1 wraps to 0
  // and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

// Three lines give 20 + 24 + 66 = 110. Debug_DrawBox must advance its pen by the same constants,
// or the text leaves the box.
double DebugPanel::height() const { return 2 * margin + titleHeight + lineHeight * std::ssize(lines); }

double Debug_DrawBox(Draw& draw, const DebugPanel& panel, Vec corner, double width) {
  const Rect box{corner.x, corner.y, width, panel.height()};
  draw.colour = rt::black;
  draw.alpha = 0.78;
  draw.rect(box);
  draw.colour = panel.colour;
  draw.alpha = 1;
  draw.outline(box, 2);
  Vec pen = corner + Vec{margin, margin};
  draw.text(panel.title, pen);
  pen.y += titleHeight;
  draw.colour = rt::white;
  for (const std::string& line : panel.lines) {
    draw.text(line, pen);
    pen.y += lineHeight;
  }
  return box.bottom() + panelGap;
}

void scr_debug_draw_path_grid(const Game& game, Draw& draw) {
  if (!game.pathGrid) return;
  const rt::PathGrid& grid = *game.pathGrid;
  const double side = grid.cellSize();
  const Vec extent{grid.columns() * side, grid.rows() * side};
  const Rect view = draw.visibleArea();

  draw.colour = debugInk::red;
  draw.alpha = 0.5;
  for (Rect cell{0, 0, side, side}; cell.y < extent.y; cell.y += side)
    for (cell.x = 0; cell.x < extent.x; cell.x += side)
      if (cell.overlaps(view) && grid.blocked(cell.centre())) draw.rect(cell);

  draw.colour = rt::white;
  draw.alpha = 0.15;
  // The bound is inclusive here, unlike in the cell loop, so that the closing edge is drawn too.
  for (double x = 0; x <= extent.x; x += side) draw.line({x, 0}, {x, extent.y});
  for (double y = 0; y <= extent.y; y += side) draw.line({0, y}, {extent.x, y});

  if (game.player) {
    const Vec feet = game.player->position;
    draw.colour = debugInk::green;
    draw.alpha = 0.8;
    // Snaps the feet to the corner of their cell: with cells of 16, an x of 40 gives 2 * 16 = 32.
    draw.outline({std::trunc(feet.x / side) * side, std::trunc(feet.y / side) * side, side, side});
  }
  draw.colour = rt::white;
  draw.alpha = 1;
}

}  // namespace vq
