#pragma once

#include "game/core/fade.h"

// The objects whose work is to move the story clock.

namespace vq {

/// The title card that begins each day.
class objDayCount : public Object {
 public:
  using Object::Object;

  void create() override;
  void roomStart() override;
  void step() override;
  void drawOverlay(Draw& draw) override;
  void roomEnd() override;

 private:
  bool shown_ = false;
  FadeCue leave_{
      this, game, [this] {
        game.goTo({state.whichDay == stormDay ? "cut_day05_storm01"_room : "cutMorning"_room, bedside.point});
      }};
};

/// Sets the time of day as its room starts or ends.
class objDaytime : public Object {
 public:
  enum class When { roomStart, roomEnd };

  objDaytime(Game& owner, When whenToSet, DayTime newTime)
      : Object(owner), whenToSet_(whenToSet), newTime_(newTime) {}

  void roomStart() override { setAt(When::roomStart); }
  void roomEnd() override { setAt(When::roomEnd); }

 private:
  void setAt(When now) {
    if (now == whenToSet_) state.dayTime = newTime_;
  }

  When whenToSet_;
  DayTime newTime_;
};

/// Begins the act that begins today, if any.
class objWhichAct : public Object {
 public:
  using Object::Object;

  void create() override;
};

}  // namespace vq
