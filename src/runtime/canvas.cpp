/*
 * Lays out a tree of panels in two passes: `measure` sizes them from the leaves up, then `arrange`
 * places them from the root down by those sizes. Both work in (along, across) terms, so that the
 * same arithmetic serves rows and columns. `Canvas` runs the two passes when it is built and after
 * `setSize`, whereas `setText` leaves the boxes as they are.
 */
#include "runtime/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {
namespace {

/// Turns (x, y) into (along, across) for a panel's flow, and back again.
Vec turned(Vec v, Flow flow) { return flow == Flow::row ? v : Vec{v.y, v.x}; }

Vec sizeOf(const Panel& panel) { return {panel.box.width, panel.box.height}; }

/// The room that the displayed children take, as (along, across).
Vec contentOf(const Panel& panel) {
  Vec content;
  double gap = 0;
  for (const Panel& child : panel.children) {
    if (!child.display) continue;
    const Vec size = turned(sizeOf(child), panel.flow);
    content = {content.x + gap + size.x, std::max(content.y, size.y)};
    // Set only after a displayed child, so that gaps fall between children: in a row, widths of 10
    // and 20 with a gap of 5 take 35.
    gap = panel.gap;
  }
  return content;
}

void measure(Panel& panel) {
  for (Panel& child : panel.children) measure(child);
  const Vec fitted = turned(contentOf(panel), panel.flow) + panel.padding * 2;
  panel.box.width = panel.size.x > 0 ? panel.size.x : fitted.x;
  panel.box.height = panel.size.y > 0 ? panel.size.y : fitted.y;
}

/// Whole pixels only, so that centred pixel art stays sharp.
double lead(Place place, double spare) {
  if (place == Place::start) return 0;
  // Children larger than their panel make `spare` negative: -3 gives a lead of -2 when centred, so
  // that they stick out at both ends.
  return place == Place::centre ? std::floor(spare / 2) : spare;
}

void arrange(Panel& panel, Vec corner) {
  panel.box.x = corner.x;
  panel.box.y = corner.y;
  const Vec inner = turned(sizeOf(panel) - panel.padding * 2, panel.flow);
  double along = lead(panel.along, inner.x - contentOf(panel).x);
  for (Panel& child : panel.children) {
    if (!child.display) continue;
    const Vec size = turned(sizeOf(child), panel.flow);
    const Vec offset{along, lead(panel.across, inner.y - size.y)};
    arrange(child, corner + panel.padding + turned(offset, panel.flow));
    along += size.x + panel.gap;
  }
}

enum class Among { all, displayed };

template <typename Node>
Node* search(Node& panel, std::string_view name, Among among) {
  if (among == Among::displayed && !panel.display) return nullptr;
  // The first match wins, a parent before its children, so a repeated name leaves the later panels
  // out of reach.
  if (panel.name == name) return &panel;
  for (Node& child : panel.children)
    if (Node* found = search(child, name, among)) return found;
  return nullptr;
}

}  // namespace

Canvas::Canvas(Panel root) : root_(std::move(root)) { layOut(); }

const Panel* Canvas::displayed(std::string_view name) const { return search(root_, name, Among::displayed); }

bool Canvas::setSize(std::string_view name, Vec size) {
  Panel* panel = search(root_, name, Among::all);
  if (!panel) return false;
  panel->size = size;
  layOut();
  return true;
}

bool Canvas::setText(std::string_view name, std::string text) {
  Panel* panel = search(root_, name, Among::all);
  if (!panel) return false;
  panel->text = std::move(text);
  return true;
}

void Canvas::layOut() {
  measure(root_);
  arrange(root_, {});
}

}  // namespace rt
