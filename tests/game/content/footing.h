#pragma once

#include <optional>
#include <vector>

#include "runtime/path_grid.h"

namespace vq::test {

/// The places that can be walked to in a room: the cells of the largest connected stretch of its floor.
class Footing {
 public:
  explicit Footing(const rt::PathGrid& grid);

  /// The middles of the cells.
  const std::vector<rt::Vec>& places() const { return places_; }
  /// How far a point is from the nearest of them.
  double distanceTo(rt::Vec point) const;
  /// Where a walker with this mask touches the zone, nearest to its middle. Unset when there is no such
  /// place.
  std::optional<rt::Vec> placeToTouch(rt::Rect zone, rt::Rect mask) const;

 private:
  std::vector<rt::Vec> places_;
};

}  // namespace vq::test
