#include "game/player/tap_button.h"

#include <algorithm>
#include <cmath>

#include "game/core/depths.h"
#include "game/core/fade.h"
#include "game/player/input.h"

namespace vq {
namespace {

constexpr double fadeSpeed = 0.2;
constexpr double faintest = 0.01;
constexpr double viewMargin = 16;
// How far from its centre the button takes a press, in sizes of its picture. Fingers get more room.
constexpr double tap_buffer_mobile = 0.7;
constexpr double tap_buffer_desktop = 0.5;

bool tapButtonInUse(const Game& game) {
  return CheckIfMobile(game) || (game.build.desktop() && game.state.forceInputOR == InputOverride::touch);
}

}  // namespace

objUIcontextualTapButton::objUIcontextualTapButton(Game& owner) : Object(owner) {
  depth = depths::tapButton;
  frameRate = perTick(0.3);
}

bool objUIcontextualTapButton::hit(Vec point) const {
  return hitArea_ && hitArea_->grown(rt::tolerance).contains(point);
}

bool objUIcontextualTapButton::wanted() {
  const bool inReach = myInstance && game.player && game.player->overlaps(*myInstance.get());
  return inReach && !state.terminalUp() && state.textBox == TextBox::none && !world.exists<CoverFade>() &&
         tapButtonInUse(game);
}

void objUIcontextualTapButton::step() {
  alpha += ((wanted() ? 1 : 0) - alpha) * fadeSpeed;
  if (alpha < faintest) remove();
}

void objUIcontextualTapButton::drawOverlay(Draw& draw) {
  if (!myInstance || state.textBox != TextBox::none) return;
  const rt::Size size = game.host.catalog[sprite].size;
  const double buffer = CheckIfMobile(game) ? tap_buffer_mobile : tap_buffer_desktop;
  const Vec reach = Vec{1.0 * size.width, 1.0 * size.height} * (State::uuDif * buffer);
  const Vec centre = world.toCanvas(position);
  hitArea_ = Rect::between(centre - reach, centre + reach);
  draw.sprite(sprite, centre, {.frame = frame, .scale = {State::uuDif, State::uuDif}, .alpha = alpha});
}

void CreateTapUItarget(Game& game, rt::Instance& target, TapKind kind) {
  if (!tapButtonInUse(game)) return;
  auto& button = game.ensure<objUIcontextualTapButton>();
  button.myInstance = target;
  button.sprite = kind == TapKind::scan ? "sprUIinteractIndicator_hold"_spr : "sprUIinteractIndicator"_spr;

  const rt::SpriteInfo& picture = game.host.catalog[button.sprite];
  const Rect room = game.world.camera.view().grown(-viewMargin).moved(picture.origin);
  const Vec centre = target.bounds().centre();
  button.position = {std::clamp(std::round(centre.x), room.x, room.right() - picture.size.width),
                     std::clamp(std::round(centre.y), room.y, room.bottom() - picture.size.height)};
}

bool pointerOnTapButton(Game& game) {
  const auto* button = game.world.find<objUIcontextualTapButton>();
  return button && button->hit(game.input.pointer().position);
}

}  // namespace vq
