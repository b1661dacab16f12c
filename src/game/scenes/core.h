#pragma once

#include "game/core/room_setup.h"
#include "game/story/reel.h"

// Tally's core, seen close.

namespace vq {

/// The picture that `showCore` fills.
inline constexpr rt::Plan coreCloseUp = "cutCore"_plan;

enum class CoreScreen {
  listening,
  syncing,
  cracked,    ///< One eye left.
  shattered,  ///< And that one slipping.
};

/// Puts a face into the lens, and dresses the vault for the act.
void showCore(RoomSetup& room, CoreScreen screen);

/// The outer ring of Tally's waking face. It grows and spins up, slows down, and then the eyes open.
class objCutAIOutside : public Object {
 public:
  explicit objCutAIOutside(Game& owner);

  void step() override;
  void draw(Draw&) override {}
  void drawOverlay(Draw& draw) override;

 private:
  enum class Phase { spinningUp, atTop, slowing, steady };

  Phase phase_ = Phase::spinningUp;
  double rsp_;  ///< Degrees a tick.
};

/// The inner ring, which turns the other way and never slows.
class objCutAIInside : public Object {
 public:
  explicit objCutAIInside(Game& owner);

  void step() override;
  void draw(Draw&) override {}
  void drawOverlay(Draw& draw) override;
  void roomEnd() override { state.hideFilter = false; }

 private:
  double rsp_ = 0.5;
};

}  // namespace vq
