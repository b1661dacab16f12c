#pragma once

#include <string>
#include <vector>

#include "game/player/floor.h"

namespace vq::test {

/// Where walking catches the player, and how.
struct Snag {
  rt::Vec at;
  std::string what;
};

/// Walks the player, by the game's own steps, into every edge of the floor that can be reached from
/// `from`, in each direction of the keys and in those between. `feet` is the player's mask at full size,
/// around the point of the feet. It finds:
/// - floor on which the feet do not fit: a gap narrower than they are, or a tip of floor;
/// - a slide along a wall that stops at a step or a corner shallower than half the feet, which the
///   player would have slid past had they stood a little further out;
/// - feet held aslant that stop short of a corner, where the floor goes on up or down into it;
/// - floor on which the camera, which stays inside the room, cannot show the whole `figure`.
std::vector<Snag> snagsIn(const Ground& ground, const Perspective& sizes, rt::Size room, rt::Rect feet,
                          rt::Rect figure, rt::Vec from);

}  // namespace vq::test
