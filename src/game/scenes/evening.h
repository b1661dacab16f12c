#pragma once

#include "game/core/fade.h"
#include "game/story/loader.h"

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
class objCTRLwhichDate : public AwaitsSounds {
 public:
  using AwaitsSounds::AwaitsSounds;

  void create() override;
  void soundsAreIn() override { open_.arm(2_ticks); }
  void roomEnd() override { state.hideFilter = false; }

 private:
  void chooseMegaDate(Room first, Key choice, Partner& chosen);

  Timer open_{this, [this] { leave_.start(); }};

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
