#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

enum class Flow { column, row };

/// Where children stand in the room that their panel has to spare.
enum class Place { start, centre, end };

/// A node of a canvas. A control takes a panel as its slot by naming it.
struct Panel {
  std::string name = {};
  Flow flow = Flow::column;
  Vec size = {};  ///< A side of 0 fits the children.
  Vec padding = {};
  double gap = 0;
  Place along = Place::start;    ///< In the direction of the flow.
  Place across = Place::centre;  ///< At right angles to it.
  bool display = true;           ///< A hidden panel takes no room and hides all that it holds.
  std::string text = {};
  std::vector<Panel> children = {};
  Rect box = {};  ///< Written by the layout.
};

/// A tree of panels in rows and columns, with its root's corner at (0, 0). It is always laid out.
class Canvas {
 public:
  Canvas() = default;
  explicit Canvas(Panel root);

  /// Null when there is no such panel, or when it or a panel above it is hidden.
  const Panel* displayed(std::string_view name) const;

  /// Each returns whether a panel has the name.
  bool setSize(std::string_view name, Vec size);
  bool setText(std::string_view name, std::string text);

 private:
  void layOut();

  Panel root_;
};

}  // namespace rt
