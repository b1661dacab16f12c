#pragma once

#include "game/core/fade.h"

namespace vq {

/// Ends the evening or the day: leads to the night talk, or to the next day's card.
class objGoodnight : public Object {
 public:
  using Object::Object;

  void create() override;

 private:
  void route();

  FadeCue leave_{this, game, [this] { route(); }};
};

/// Decides whom the player meets tonight, and where. Place it before the loader, which needs to know.
class objCTRLwhichDate : public Object {
 public:
  using Object::Object;

  /// Armed by the loader once the partner's sounds are in.
  Timer open{this, [this] { leave_.start(); }};

  void create() override;
  void roomEnd() override { state.hideFilter = false; }

 private:
  void chooseMegaDate(Room first, Key choice, Partner& chosen);

  FadeCue leave_{this, game, [this] { game.goTo({state.whichDate, {160, 80}}); }};
};

/// Records the ending that its room stands for.
class objCTRLwhichEnd : public Object {
 public:
  using Object::Object;

  void create() override;
};

/// Lights the lamp for Radove's message on the day that it arrives, until it has been read.
class objMsgCTRL : public Object {
 public:
  using Object::Object;

  void create() override;
};

}  // namespace vq
