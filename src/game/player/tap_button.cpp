#include "game/player/tap_button.h"

#include <algorithm>
#include <cmath>

#include "game/core/depths.h"
#include "game/core/fade.h"
#include "game/dialogue/ai_panel.h"
#include "game/player/input.h"

namespace vq {
namespace {

constexpr double fadeSpeed = 0.2;
constexpr double faintest = 0.01;
constexpr double viewMargin = 16;
/// Between the button and the player or the label strip.
constexpr double gap = 2;
/// The label strip's box in the touch build, in interface pixels.
constexpr double tallestLabel = 80;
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

Vec tapButtonPlace(Game& game, const rt::Instance& target, Sprite button) {
  const rt::SpriteInfo& picture = game.host.catalog[button];
  const Vec size{1.0 * picture.size.width, 1.0 * picture.size.height};
  const Vec origin = picture.origin;
  const Rect view = game.world.camera.view();
  // Inside the view, and above the label strip, whose tallest box is the touch build's.
  const Rect room = Rect::between(
      view.corner() + Vec{viewMargin, viewMargin},
      {view.right() - viewMargin, view.y + (game.state.guiBL - tallestLabel) / State::uuDif - gap});
  const auto within = [&](Vec centre) {
    return Vec{std::clamp(std::round(centre.x), room.x + origin.x, room.right() - size.x + origin.x),
               std::clamp(std::round(centre.y), room.y + origin.y, room.bottom() - size.y + origin.y)};
  };
  const auto drawnAt = [&](Vec position) {
    return Rect{position.x - origin.x, position.y - origin.y, size.x, size.y};
  };

  const Vec over = within(target.bounds().centre());
  const rt::Instance* player = game.player.get();
  if (!player || !player->visible) return over;
  // The figure fills the middle half of its picture, from the helmet down to the feet.
  const Rect frame = player->drawnArea();
  const Rect figure{frame.x + frame.width / 4, frame.y, frame.width / 2, frame.height};
  // The AI's face box is drawn over the button, in the view's top left corner.
  const Rect face = aiFaceBoxFrame();
  const Rect faceBox{view.x + face.x / State::uuDif, view.y + face.y / State::uuDif,
                     face.width / State::uuDif, face.height / State::uuDif};

  // Standing in a low doorway or at a desk, the player would be under the button: it goes over their
  // head, or where there is no room above or the face box is there, beside them on the thing's side.
  const double thingSide = over.x < figure.centre().x ? -1 : 1;
  const Vec overHead = within({over.x, figure.y - gap - size.y + origin.y});
  std::vector<Vec> places{over, overHead};
  for (const double side : {thingSide, -thingSide}) {
    const double x = side > 0 ? figure.right() + gap + origin.x : figure.x - gap - size.x + origin.x;
    places.push_back(within({x, figure.centre().y}));
  }
  // Nor over the head where the thing itself stands, as a photo on a cabinet rises above the floor where
  // it is used: the player came to look at it, so the button goes beside them if it can.
  const auto onThing = [&](Vec place) {
    if (!target.sprite || place != overHead) return false;
    const Rect thing = target.drawnArea();
    const Rect button = drawnAt(place);
    const double across = std::min(button.right(), thing.right()) - std::max(button.x, thing.x);
    const double down = std::min(button.bottom(), thing.bottom()) - std::max(button.y, thing.y);
    return across > 0 && down > 0 && 2 * across * down > button.width * button.height;
  };
  for (const Vec place : places)
    if (!drawnAt(place).overlaps(figure) && !drawnAt(place).overlaps(faceBox) && !onThing(place))
      return place;
  for (const Vec place : places)
    if (!drawnAt(place).overlaps(figure)) return place;
  return over;
}

void CreateTapUItarget(Game& game, rt::Instance& target, TapKind kind) {
  if (!tapButtonInUse(game)) return;
  auto& button = game.ensure<objUIcontextualTapButton>();
  button.myInstance = target;
  button.sprite = kind == TapKind::scan ? "sprUIinteractIndicator_hold"_spr : "sprUIinteractIndicator"_spr;
  button.position = tapButtonPlace(game, target, button.sprite);
}

bool pointerOnTapButton(Game& game) {
  const auto* button = game.world.find<objUIcontextualTapButton>();
  return button && button->hit(game.input.pointer().position);
}

}  // namespace vq
