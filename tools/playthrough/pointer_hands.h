#pragma once

#include "playthrough/hands.h"

namespace playthrough {

/// A mouse, which is over a thing before it presses, or a finger, which comes down from nowhere.
class PointerHands : public Hands {
 public:
  PointerHands(vq::Game& played, bool hovers) : Hands(played), hovers_(hovers) {}

  void turnPage() override;
  void answer(vq::Choice choice) override;
  void type(rt::Key key) override;
  void activate(const vq::obj_ui_menuController& menu, std::size_t control) override;
  void fly(const vq::objMissionCursor& cursor, const vq::MapCell& to) override;
  void walk(std::vector<rt::Vec>& way) override;
  void use() override;
  void scan() override;

 private:
  // The points are on the canvas.
  void pressAt(rt::Vec point);
  void tap(rt::Vec point);
  std::optional<rt::Vec> tapButton();

  bool hovers_;
};

}  // namespace playthrough
