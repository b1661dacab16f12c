#include "playthrough/errand.h"

#include <algorithm>
#include <utility>

#include "game/dialogue/scan_item.h"
#include "playthrough/floor.h"

namespace playthrough {
namespace {

using namespace vq;

/// Twice what a step takes where perspective makes the player slowest.
constexpr int framesForAStep = 20;
constexpr int framesToUse = 2 * rt::framesPerSecond;
constexpr int movesBetweenPresses = 40;

/// A place well inside the thing's reach and outside that of others, as far as there is one.
const Floor::Cell& placeToStand(Game& game, const Floor& floor, const Talker& target, rt::Random& random) {
  const std::vector<Interactable*> others = game.world.all<Interactable>();
  const auto awkwardness = [&](const Floor::Cell* cell) {
    const auto rivals = std::ranges::count_if(others, [&](const Interactable* other) {
      return other != &target && floor.touches(*cell, other->bounds().grown(2));
    });
    return std::pair(!floor.touches(*cell, target.bounds().grown(-2)), rivals);
  };
  std::vector<const Floor::Cell*> cells = floor.cellsTouching(target.bounds());
  const auto least = awkwardness(std::ranges::min(cells, {}, awkwardness));
  std::erase_if(cells, [&](const Floor::Cell* cell) { return awkwardness(cell) != least; });
  // A zone may cover the room, and its nearest part will do.
  return dynamic_cast<const Interactable*>(&target) ? *random.pick(cells) : *cells.front();
}

}  // namespace

Errand::Errand(Game& game, Thing thing, rt::Random& random) : game_(game), thing_(std::move(thing)) {
  const Floor floor(game);
  way_ = floor.wayTo(placeToStand(game, floor, *thing_.instance.get(), random));
  giveUpAt_ = game.world.frameNumber() + std::ssize(way_) * framesForAStep + framesToUse;
}

bool Errand::advance(Hands& hands) {
  if (!thing_.instance || game_.world.frameNumber() > giveUpAt_) return false;
  if (!way_.empty()) {
    hands.walk(way_);
    return true;
  }
  if (game_.player->onPath()) return true;
  if (!game_.player->overlaps(*thing_.instance.get())) {
    // Keys stop within a pixel of a point, and that may be a pixel short.
    std::vector<Vec> closer{thing_.instance->bounds().centre()};
    hands.walk(closer);
    return true;
  }
  if (!arrived()) hands.letGo();
  // A text that has just gone keeps things shut for a moment.
  if (game_.state.xPressed || !game_.state.canText) return true;

  if (waited_++ == 0) giveUpAt_ = game_.world.frameNumber() + framesToUse;
  if (thing_.kind == Thing::Kind::zone) return false;
  if (const auto* item = dynamic_cast<const objScanItem*>(thing_.instance.get()); item && !item->scanned())
    hands.scan();
  else if (waited_ % movesBetweenPresses == 1)
    hands.use();
  return true;
}

}  // namespace playthrough
