#include "game/presentation/markers.h"

#include <utility>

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

void scr_drawReset(Draw& draw) {
  draw.blend = rt::Blend::normal;
  draw.alpha = 1;
}

void scr_smoothFonts(Game& game, Draw& draw) {
  const rt::Window& window = game.host.window;
  const int canvasHeight = game.state.mainHH;
  draw.smooth = window.fullscreen ? window.display.height != canvasHeight : window.size.height < canvasHeight;
}

void wash(Draw& draw, Colour colour, double alpha, rt::Blend blend) {
  // Wide enough that no edge shows while the interface shakes.
  constexpr double margin = 100;
  const Colour inForce = std::exchange(draw.colour, colour);
  draw.alpha = alpha;
  draw.blend = blend;
  draw.rect(draw.visibleArea().grown(margin));
  draw.colour = inForce;
  scr_drawReset(draw);
}

}  // namespace vq
