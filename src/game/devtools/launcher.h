#pragma once

#include "game/core/game.h"

namespace vq {

/// The developer's menu that starts any mission or first date. M opens it. What it starts is saved
/// like any other play, so only a developer build has one.
class objDebugMissionSelect : public Object {
 public:
  explicit objDebugMissionSelect(Game& owner);

  /// Does nothing with a row that is not in the list, or whose room this version lacks.
  void LaunchDebugMission(int index);

  void step() override;
  void drawOverlayEnd(Draw& draw) override;
  void roomEnd() override { state.debugMissionMenuOpen = false; }
  void destroy() override { state.debugMissionMenuOpen = false; }

 private:
  /// -1, 0 or 1. A held stick repeats.
  int stickStep();

  int selectedIndex = 0;
  int inputDelay = 0;
};

}  // namespace vq
