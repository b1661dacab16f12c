#pragma once

#include "game/core/fade.h"
#include "game/core/game.h"

// The rift itself: the lip where the shuttle lands, the lookout and its call, and the blast far off.

namespace vq {

class objAIStory_Lookout02;

/// Us at the rail: still, then turning to the earpiece, then held there.
class objCutRiftLookout02 : public Object {
 public:
  enum class Animating { idle, asked, turning, held };

  explicit objCutRiftLookout02(Game& owner);

  Animating animating = Animating::idle;

  void create() override;
  void step() override;
  void roomEnd() override;
};

/// The eyes behind the visor, which blink, and follow the head as it turns.
class objCutRiftLookout_eyes : public Object {
 public:
  explicit objCutRiftLookout_eyes(Game& owner);

  void create() override;
  void endStep() override;
  void animationEnd() override;

 private:
  Timer blink_{this, [this] {
                 frame = 0;
                 frameRate = perTick(0.3);
               }};
};

/// The earpiece: it rings until the player answers, and then the AI talks.
class objCutRiftLookout02_CTRL : public Object {
 public:
  using Object::Object;

  bool answeredCall = false;
  bool onMe = false;

  void create() override;
  void step() override;

 private:
  void ring();
  void answer();

  Timer ring_{this, [this] { ring(); }};
};

/// The last look over the rift, until the player chooses to leave.
class objCutRiftLookout03 : public Object {
 public:
  using Object::Object;

  bool used = false;
  bool onMe = false;

  void create() override;
  void step() override;

 private:
  FadeCue leave_{this, game, [this] { game.goTo(state.returnPoint.room, state.returnPoint.point); }};
};

/// Across the path back to the shuttle, once the call has been heard: where Colony A goes up.
class objTrigRift : public Object {
 public:
  using Object::Object;

  bool fired() const { return fired_; }

  void create() override;
  void step() override;

 private:
  void fire();
  void blast();
  void raiseDrums();

  bool fired_ = false;
  Timer removal_{this, [this] { remove(); }};
};

/// The blast over the colony: its three reports, its fireballs, and then the view back to the player.
class objExplCTRL : public Object {
 public:
  using Object::Object;

  /// 1 while fireballs are still being made, -1 after.
  int startMe = 1;

  void create() override;

 private:
  void burst();
  void settle();

  Timer burst_{this, [this] { burst(); }};
};

/// The lip and the three shots at its lookout.
void addRiftPlaces(Rooms& rooms);

}  // namespace vq
