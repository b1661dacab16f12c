/*
 * Plays with a mouse or a finger by finding where a thing is on the canvas and tapping there.
 * Nearly all of it goes through tap, which is pressAt and then a release; scan alone presses and
 * leaves the pointer down.
 */
#include "playthrough/pointer_hands.h"

#include <algorithm>

#include "game/dialogue/answer_box.h"
#include "game/player/tap_button.h"
#include "game/terminal/key_layout.h"

namespace playthrough {
namespace {

using namespace vq;
using rt::PointerButton;

/// On the dialogue box, clear of the face and the answers.
constexpr Vec onThePage{State::guiTTR / 2, State::guiBM - State::guiTL};
/// In room pixels: this much of the view's left and right sides has buttons in its corners.
constexpr double buttonMargin = 52;

}  // namespace

void PointerHands::pressAt(Vec point) {
  // A mouse gets a move of its own first, so that it is over the thing before the press.
  if (hovers_) then({rt::PointerMoved{point}});
  then({rt::PointerMoved{point}, rt::PointerEvent{PointerButton::primary, true}});
}

void PointerHands::tap(Vec point) {
  pressAt(point);
  then({rt::PointerEvent{PointerButton::primary, false}});
}

void PointerHands::turnPage() { tap(onThePage); }

void PointerHands::answer(Choice choice) { tap(game.world.find<objAnswers>()->area(choice).centre()); }

// Any key but cancelKey must have a cap, since the result of keyCapOf is used unchecked.
void PointerHands::type(rt::Key key) {
  tap((key == cancelKey ? exitKeyCap() : *keyCapOf(key)).area.centre());
}

void PointerHands::activate(const obj_ui_menuController& menu, std::size_t control) {
  tap(menu.canvas()->area(control).centre());
}

void PointerHands::fly(const objMissionCursor&, const MapCell& to) { tap(game.world.toCanvas(to.marker)); }

void PointerHands::walk(std::vector<Vec>& way) {
  if (game.player->onPath()) return;
  const Rect view = game.world.camera.view();
  const Rect middle{view.x + buttonMargin, view.y, view.width - 2 * buttonMargin, view.height};
  const auto* button = game.world.find<objUIcontextualTapButton>();
  // The way runs from its goal back towards the player, so the first point that fits is the
  // farthest one. Points under the contextual button are passed over, as a tap there would hit the
  // button.
  const auto farthestIn = [&](Rect area) {
    return std::ranges::find_if(way, [&](Vec point) {
      return area.contains(point) && !(button && button->hit(game.world.toCanvas(point)));
    });
  };
  auto next = farthestIn(middle);
  if (next == way.end()) next = farthestIn(view);
  // With no point to tap, the emptied way tells the caller that there is nothing left to walk.
  if (next == way.end()) return way.clear();
  tap(game.world.toCanvas(*next));
  // What lies beyond the tapped point stays for later calls: if the second of four points is
  // tapped, only the first remains.
  way.erase(next, way.end());
}

std::optional<Vec> PointerHands::tapButton() {
  if (const auto* button = game.world.find<objUIcontextualTapButton>())
    return game.world.toCanvas(button->position);
  // On a desktop it only comes once the mouse has been used.
  tap(game.world.toCanvas(game.player->position));
  return std::nullopt;
}

void PointerHands::use() {
  if (const std::optional<Vec> button = tapButton())
    for (int taps = 0; taps < 2; ++taps) tap(*button);
}

void PointerHands::scan() {
  // A pointer that is already down must not be pressed again, as the scan goes on while it is
  // held.
  if (game.input.pointer().primary().held) return;
  if (const std::optional<Vec> button = tapButton()) pressAt(*button);
}

}  // namespace playthrough
