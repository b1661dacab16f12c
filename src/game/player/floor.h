#pragma once

#include <optional>
#include <vector>

#include "game/core/game.h"

// Where the player can stand, how to get there, and how large things are there.

namespace vq {

/// An invisible wall that the room's picture does not hold, because it comes, goes or moves. After
/// changing one in mid-visit, call `ForceMPGridRebuild`.
class objBlock : public Object {
 public:
  using Object::Object;
};

/// The near line of a room with perspective: from here down, things have their full size.
class objPersLine0 : public Object {
 public:
  using Object::Object;
};

/// The far line, where things are smallest.
class objPersLine1 : public Object {
 public:
  using Object::Object;
};

/// Makes the player smaller still at the far line.
class objScaleX : public Object {
 public:
  using Object::Object;
};

inline constexpr double usualFarScale = 0.4;

/// The size of something that stands at height `y`: `farScale` at the far line, 1 outside the lines.
double perspectiveScale(Game& game, double y, double farScale = usualFarScale);

/// Whether feet are stopped here, by the room's picture or by a block.
bool blockedAt(Game& game, Vec point);

/// Builds `game.pathGrid` from the room as it is now.
void buildPathGrid(Game& game);
/// Drops the grid and has the main controller build it again.
void ForceMPGridRebuild(Game& game);

struct TapWalk {
  Vec start;  ///< Moved to a free cell when the walker stands in a blocked one.
  std::vector<Vec> points;

  Vec target() const { return points.back(); }
};

/// The way to a pressed point or, failing that, to the nearest place close to it that can be reached.
std::optional<TapWalk> PathFindBestTapTarget(const rt::PathGrid& grid, Vec start, Vec pressed);

}  // namespace vq
