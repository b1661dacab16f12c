/*
 * Splits the work between a shared layer that decides the next move and two device classes that
 * send it. The shared methods are final and rest on `confirm`, `nudge` and `steer`. The subclasses
 * supply these, and also answering, typing and scanning, which differ by device.
 */
#pragma once

#include "game/terminal/key_layout.h"
#include "playthrough/hands.h"

namespace playthrough {

/// What keys and a pad have in common: they steer the player and every cursor, and then confirm.
class ButtonHands : public Hands {
 public:
  using Hands::Hands;

  void turnPage() final { confirm(); }
  void activate(const vq::obj_ui_menuController& menu, std::size_t control) final;
  void fly(const vq::objMissionCursor& cursor, const vq::MapCell& to) final;
  void walk(std::vector<rt::Vec>& way) final;
  void use() final { confirm(); }

 protected:
  virtual void confirm() = 0;
  virtual void nudge(vq::CursorMove move) = 0;
  /// Each axis is -1, 0 or 1.
  virtual void steer(rt::Vec direction) = 0;
};

class KeyboardHands : public ButtonHands {
 public:
  using ButtonHands::ButtonHands;

  void answer(vq::Choice choice) override;
  // A keyboard types directly, without a look at any cursor.
  void type(rt::Key key) override { press(key); }
  void scan() override;

 private:
  void confirm() override { press(vq::xKey); }
  void nudge(vq::CursorMove move) override;
  void steer(rt::Vec direction) override;
  void press(rt::Key key);
};

class PadHands : public ButtonHands {
 public:
  using ButtonHands::ButtonHands;

  void takeUp() override;
  void answer(vq::Choice choice) override;
  void type(rt::Key key) override;
  void scan() override;

 private:
  // The button is read from the game's state at the time of the call, so a change of its
  // assignment is followed.
  void confirm() override { press(game.state.xButton); }
  void nudge(vq::CursorMove move) override;
  void steer(rt::Vec direction) override;
  void press(rt::PadButton button);
};

}  // namespace playthrough
