#include "game/player/exit.h"

#include <utility>

namespace vq {

Exit::Exit(Game& owner) : Interactable(owner) {
  dontSet = true;
  depart_.atSignal = [this] { return confirmDeparture(); };
}

void Exit::draw(Draw& draw) {
  outlineZone(draw, locked() ? cGr : cScan);
  // The pictures of the way ahead are readied while the screen darkens.
  if (leaving())
    for (const Arrival& arrival : destinations()) game.readyPicturesOf(arrival.room, draw);
}

void Exit::touch() {
  if (!anyFade(game)) offer();
}

bool Exit::pressed(std::string label, Action action) {
  claim(std::move(label), action);
  showTapButton();
  return pushed() && state.textBox == TextBox::none;
}

void Exit::open() {
  state.holds.take(Hold::door, Span::rooms);
  dropText(game);
  beginLeaving();
}

void Exit::speak() {
  state.holds.take(Hold::text);
  diag_textbox();
}

std::string Exit::styledName(LockLabel style) const {
  switch (style) {
    case LockLabel::locked: return nameWith(locked() ? "txt_locked"_txt : "txt_unlocked"_txt);
    case LockLabel::usable: return nameWith(locked() ? "txt_unusable"_txt : "txt_usable"_txt);
    case LockLabel::investigate: return locked() ? name() : game.texts["txt_investigate"_txt];
    case LockLabel::plain: break;
  }
  return name();
}

void Exit::textClosed() {
  if (leaving()) state.holds.take(Hold::door, Span::rooms);
}

bool Exit::confirmDeparture() {
  // A player who is being held has not walked off, and nothing else would free them.
  if (!state.cc_control() && !touching()) return false;
  if (storesReturnPoint()) state.returnPoint = game.here();
  return true;
}

}  // namespace vq
