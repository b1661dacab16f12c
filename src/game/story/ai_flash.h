#pragma once

#include <functional>

#include "game/core/game.h"

namespace vq {

/// Decides, by the room's traits and the story clock, when the AI goes away and when it comes back.
class objAIFlash : public Object {
 public:
  /// In the opening and at the rift lookout, the AI comes when `called` first holds.
  explicit objAIFlash(Game& owner, std::function<bool()> called = {})
      : Object(owner), called_(std::move(called)) {}

  AiStatus aiStatus = AiStatus::available;  ///< What the next change will set.

  void create() override;
  void roomStart() override;
  void beginStep() override;
  void step() override;
  void roomEnd() override;

 private:
  AiFlash here() const;
  bool hasWorkHere() const;
  bool goodbyeWasSaid() const;
  void settle();
  void settleInHall();
  void answerCall();
  void goAway();
  void comeBack(Ticks delay);
  void startChange();

  std::function<bool()> called_;
  bool day16check_ = false;
  Timer change_{this, [this] { startChange(); }};
};

/// The white blinking of the AI's face, at whose end the flash's status takes effect.
class objAIChange : public Object {
 public:
  using Object::Object;

  void create() override;
  void drawOverlay(Draw& draw) override;

 private:
  void toggle();
  void finish();

  bool blink_ = false;
  Timer toggle_{this, [this] { toggle(); }};
};

}  // namespace vq
