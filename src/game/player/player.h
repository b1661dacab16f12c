#pragma once

#include <optional>
#include <vector>

#include "game/core/game.h"

namespace vq {

/// The facing nearest to a direction on the screen.
Facing facingOf(Vec direction);

/// The avatar. There is one, and it lives across rooms; `position` is its feet.
class objPlayer : public Object {
 public:
  explicit objPlayer(Game& owner);

  Vec stride;  ///< The last step asked for by keys or stick, in pixels a frame.
  /// Armed when a scan is abandoned: drops the scan request, unless the pad still holds it.
  Timer clearScanRequest{this, [this] { dropScanRequest(); }};

  /// Puts the feet somewhere without it counting as a step, and ends a tap walk.
  void placeAt(Vec point);

  void create() override;
  void roomStart() override;
  void step() override;
  void endStep() override;

 private:
  friend class Inspector;

  enum class Pose { idle, walking, scanning };

  /// What the active family asks of the feet: a direction up to 1 long on each axis.
  struct Steering {
    Vec direction;
    double animationRate;
    bool scanHeld;
  };

  Steering steering() const;
  bool steeredByHand() const;
  bool scanInputHeld() const;
  bool hintPressed() const;
  double walkingSpeed() const;
  void countPointerHold();
  void walk();
  /// A walk by keys or stick that ran a step or two past something in reach, on its way through, goes back
  /// to it when it ends: a short press at a small thing is not lost past it.
  void settleBack(bool inReach);
  void stand();
  void holdScanStance();
  void dropScanRequest();
  void requestTapWalk();
  void faceArrival();
  void show(Pose pose, double ratePerTick);

  Pose pose_ = Pose::idle;
  /// Runs for a moment after a text has gone: a tap where its panel stood was one more tap at its pages.
  Timer textJustClosed_{this};
  int moveCount_ = 0;
  bool steered_ = false;            ///< A walk by keys or stick is under way.
  bool clearOfStart_ = false;       ///< Out of reach of anything, since this walk began.
  std::optional<Vec> lastInReach_;  ///< Since then.
  std::vector<Vec> outOfReach_;     ///< The steps since then.
  int mouseHoldFrames_ = 0;
};

/// Follows the player's feet. Its frame is the direction in which it falls.
class objPlayerShadow : public Object {
 public:
  explicit objPlayerShadow(Game& owner);

  void endStep() override;
};

/// Holds the player until the view has come to rest, and from then on makes it follow at once.
class objCamera : public Object {
 public:
  using Object::Object;

  void create() override { state.holds.take(Hold::camera); }
  void step() override;
};

/// Moves a player who stands in a blocked cell of the path grid to the nearest free one. False when
/// there is no player, no grid or no free cell.
bool PlayerCorrectBlockedGridPosition(Game& game);

}  // namespace vq
