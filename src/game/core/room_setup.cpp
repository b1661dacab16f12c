/*
 * Finds spots and layers by name in the room being played, and throws with the room's name when
 * one is absent, so a misspelt name stops the setup.
 */
#include "game/core/room_setup.h"

#include "runtime/error.h"

namespace vq {

Rect RoomSetup::area(Where where) const {
  // Without a spot name the area is taken as given; a point such as 40, 60 is an area of no size
  // there.
  if (where.spot.empty()) return where.area;
  const auto& spots = game.world.plan().spots;
  const auto found = spots.find(where.spot);
  if (found == spots.end())
    throw rt::FatalError(fmt::format("the room {} has no spot '{}'", nameOf(id()), where.spot));
  return found->second;
}

void RoomSetup::show(std::string_view layer, bool visible) {
  rt::Layer* found = game.world.layer(layer);
  if (!found) throw rt::FatalError(fmt::format("the room {} has no layer '{}'", nameOf(id()), layer));
  found->visible = visible;
}

}  // namespace vq
