#pragma once

#include "game/core/game.h"
#include "game/player/rumble.h"

namespace vq {

/// The main controller, there from the first room to the last: it runs the input pass, gates the
/// pause, caps vibration, keeps the path grid and watches the mission's goals.
class objCTRL : public Object {
 public:
  static constexpr int grid_cell_size = 4;

  explicit objCTRL(Game& owner);

  bool startOver = false;      ///< While set, a finished load is ignored.
  int pauseCooldownTimer = 0;  ///< Frames until a tap may walk again after the pause menu.

  Timer buildGrid{this, [this] { tryToBuildGrid(); }};
  Timer releaseConfirm{this, [this] { state.xPressed = false; }};
  Timer trackWindow{this, [this] { trackWindowMode(); }};
  Timer endPauseHold{this, [this] { state.pauseTimeout = PauseTimeout::done; }};
  Timer endRumble{this, [this] { stopVibration(game); }};

  void create() override;
  void roomStart() override;
  void beginStep() override;
  void step() override;
  void draw(Draw& draw) override;
  void roomEnd() override;

 private:
  void preparePad();
  void gatePause();
  void capRumble();
  void readFullscreenKey();
  void readGridKey();
  void trackWindowMode();
  void tryToBuildGrid();
  void showPlayerForRoom();

  bool showGridDebug = false;
  bool initPad_ = false;
  int rumbleTime_ = 0;
};

}  // namespace vq
