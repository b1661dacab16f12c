/*
 * Sorts pieces of scenery against the player, where a larger depth lies further back. A piece
 * takes its depth from the player's, by which of them stands lower on the screen, or from the
 * piece it is kept above. At the end of a step only pieces with keepAbove are sorted here.
 */
#include "game/core/scenery.h"

namespace vq {
namespace {

bool standsBefore(const rt::Instance& player, const rt::Instance& piece) {
  return rt::greater(player.position.y, piece.position.y);
}

}  // namespace

// With the player at depth 100, a keepTop piece gets 102 behind or 98 in front, and one without
// keepAbove gets 103 or 99. A keepTrack piece in front gets 95; behind, it gets 102 if its base is
// not stacked itself, which fits between a base at 103 and the player. Otherwise it sits one in
// front of its base. No value means that the base is gone.
std::optional<int> DepthSorting::depthBeside(const rt::Instance& player, const rt::Instance& self) const {
  const bool behind = standsBefore(player, self);
  if (keepTop) return player.depth + (behind ? 2 : -2);
  if (!keepAbove) return player.depth + (behind ? 3 : -1);
  if (keepTrack && !behind) return player.depth - 5;

  const rt::Instance* below = keepAbove->get();
  if (!below) return std::nullopt;
  const auto* sorted = dynamic_cast<const DepthSorting*>(below);
  const bool stacked = sorted && sorted->keepAbove;
  return keepTrack && !stacked ? player.depth + 2 : below->depth - 1;
}

void DepthSorting::scr_TrackDepth(Game& game, rt::Instance& self) const {
  const rt::Instance* player = game.player.get();
  if (!player) return;
  if (!noDepth) {
    // When the base is gone, the piece stays at its last depth.
    self.depth = depthBeside(*player, self).value_or(self.depth);
    // With a maxDepth of 50, a result of 30 becomes 49, while 50 and above stay as they are.
    if (maxDepth && self.depth < *maxDepth) self.depth = *maxDepth - 1;
  }
  if (!debugDepth) return;
  const rt::Instance* below = keepAbove ? keepAbove->get() : nullptr;
  game.log(
      "scr_TrackDepth({}) in room ({}): depth={}; x/y={}/{} (Player={} at {}/{}); noDepth={:d}; "
      "keepAbove={}; keepTop={:d}; keepTrack={:d}",
      self.sprite.name(), nameOf(game.room()), self.depth, self.position.x, self.position.y, player->depth,
      player->position.x, player->position.y, noDepth, below ? below->sprite.name() : "[noone]", keepTop,
      keepTrack);
}

// Leaves out keepTrack and maxDepth, and puts a piece behind the player at 2 further back in both
// cases.
void DepthSorting::trackDepthSimply(Game& game, rt::Instance& self) const {
  const rt::Instance* player = game.player.get();
  if (!player || noDepth) return;
  if (keepTop || !keepAbove)
    self.depth = player->depth + (standsBefore(*player, self) ? 2 : keepTop ? -2 : -1);
  else if (const rt::Instance* below = keepAbove->get())
    self.depth = below->depth - 1;
}

void Scenery::endStep() {
  if (keepAbove) scr_TrackDepth(game, *this);
}

objNonLiq::objNonLiq(Game& owner, Sprite picture) : Scenery(owner, picture) {
  if (frameCount() > 1) frameRate = perTick(0.33);
}

void spawnProps(Game& game) {
  for (const rt::Prop& prop : game.world.plan().props) {
    objNonLiq& piece = game.spawnAt<objNonLiq>(prop.position, prop.sprite);
    piece.scale.x = prop.flip ? -1 : 1;
    // A prop with a depth of its own is marked noDepth, so that sorting leaves that depth alone.
    piece.noDepth = prop.depth.has_value();
    piece.depth = prop.depth.value_or(0);
  }
}

}  // namespace vq
