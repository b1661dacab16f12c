/*
 * Ends the hiding of the fog with the room if turnOn is set, and gives the player's shadow its
 * frame two ticks after creation.
 */
#include "game/presentation/markers.h"

#include "game/player/player.h"

namespace vq {

void objGUInoFilter::roomEnd() {
  if (turnOn) state.hideFilter = false;
}

objGUIshadow::objGUIshadow(Game& owner, int whichShadow) : Object(owner) {
  after(2_ticks, [this, whichShadow] {
    if (auto* shadow = world.find<objPlayerShadow>()) shadow->frame = whichShadow;
  });
}

}  // namespace vq
