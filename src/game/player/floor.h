#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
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
/// Where the room has an `objScaleX`.
inline constexpr double smallFarScale = 0.2;
/// The player's pace at full size, in pixels a frame.
inline constexpr double walkingPace = rt::perTick(4);

/// How large things are at each height of a room, between its two lines.
struct Perspective {
  std::optional<double> nearY, farY;  ///< Unset in a room without both lines.
  double farScale = usualFarScale;

  /// `farScale` at the far line, 1 outside the lines.
  double at(double y) const;
};

Perspective perspectiveOf(Game& game, double farScale = usualFarScale);
/// The player's, which shrinks further in a room with an `objScaleX`.
Perspective playerPerspective(Game& game);

/// The size of something that stands at height `y`: `farScale` at the far line, 1 outside the lines.
double perspectiveScale(Game& game, double y, double farScale = usualFarScale);

/// What stops feet in a room as it is now: its picture and its blocks. Cheap to ask often.
class Ground {
 public:
  explicit Ground(Game& game);
  /// What a tap aims round as well: the scenery that tap walks go round, which stops no feet.
  static Ground withScenery(Game& game);
  Ground(const rt::PlanInfo& plan, std::vector<Rect> blocks) : plan_(&plan), blocks_(std::move(blocks)) {}

  bool blocked(Vec point) const;
  /// How far the feet can go from one point straight towards another, tried a `fineStep` at a time.
  double reach(Vec from, Vec to) const;
  static constexpr double fineStep = 0.25;  ///< Fine enough to find a wall one pixel thick.
  /// One frame of walking by keys or stick. The feet go along x and then along y, each only onto free
  /// ground, so that they slide along a wall on the axis that is free; walking straight into a slant,
  /// they go along it, and into a wall beside an opening that they half cover, they step into it. Held
  /// aslant into a corner where neither axis is free, they go on along its edge as up or down alone would.
  Vec step(Vec feet, Vec stride) const;

 private:
  /// Along a slant that the stride runs into: `sides` are the ways aside to try, in turn, each as a sign.
  /// With `roundCorner`, the feet must also be able to get there along one axis and then the other, as a
  /// step does, and not only across the corner where two walls meet.
  std::optional<Vec> aslant(Vec start, Vec stride, std::initializer_list<double> sides,
                            bool roundCorner) const;
  Vec intoCorner(Vec start, Vec stride) const;

  const rt::PlanInfo* plan_;
  std::vector<Rect> blocks_;
};

/// Whether feet are stopped here, by the room's picture or by a block.
bool blockedAt(Game& game, Vec point);

/// Builds `game.pathGrid` from the room as it is now.
void buildPathGrid(Game& game);
/// Drops the grid and has the main controller build it again.
void ForceMPGridRebuild(Game& game);

struct TapWalk {
  Vec start;  ///< Moved to a free cell a few pixels off when the walker stands in a blocked one.
  std::vector<Vec> points;

  Vec target() const { return points.back(); }
};

/// The way to a pressed point or, failing that, to the floor in front of it, or to the nearest place close to
/// it that can be reached: the cell, and from there on towards the point for as long as `aimed` bears the
/// feet, so that the walk never ends inside scenery that the grid goes round. A walker whose feet stand
/// in a shut cell, as behind a tree's leaves, walks out to the nearest open one first, if `feet` let them.
std::optional<TapWalk> PathFindBestTapTarget(const rt::PathGrid& grid, const Ground& feet,
                                             const Ground& aimed, Vec start, Vec pressed);

/// Ends a walk where `feet`, about the walker's position, first meet `zone`: a tap on a thing leads to where
/// it answers, not on to the floor at its foot, where the walker would stand in front of it. False when the
/// feet meet it where they start, and there is no need to walk.
bool endAtFirstTouch(TapWalk& way, Rect feet, Rect zone);

}  // namespace vq
