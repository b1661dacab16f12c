#pragma once

#include <vector>

#include "rehearsal/visit.h"

namespace gallery {

/// The display that floor plans are drawn on.
inline constexpr rt::Size planScreen{2048, 1536};

struct FloorPlan {
  rt::Picture picture;
  rt::Size used;  ///< Of the canvas, from its top left corner.
};

/// The whole of the visited room: walls in red, spots in blue, what the player can use or set off in
/// yellow, and arrival points in green, or in magenta where they are off the floor.
FloorPlan floorPlanOf(rehearsal::Visit& visit, const std::vector<vq::Destination>& arrivals);

/// Where the exits of every room lead.
std::vector<vq::Destination> allArrivals(const rt::Catalog& catalog, const vq::Content& content);

}  // namespace gallery
