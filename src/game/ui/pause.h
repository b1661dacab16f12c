#pragma once

#include "game/core/game.h"

namespace vq {

/// Suspends and resumes the game. As it never sleeps itself, it also keeps count of the pads.
class objGUIpause : public Object {
 public:
  explicit objGUIpause(Game& owner);

  /// Opens or closes the pause menu at once; the world follows a frame later. Refused under a sub-menu
  /// and once the title is being left.
  void TogglePause();
  /// Blacks out the paused game and restarts it, once the options are written.
  void UI_ReturnToTitleYes();

  void gameStart() override;
  void roomStart() override;
  void padNotice(const rt::PadNotice& notice) override;
  void beginStep() override;
  void step() override;

 private:
  bool pausePressed() const;
  void countPads();
  void suspend();
  void resume();
  void afterMenu();
  void quitWhenIdle();

  bool attended_ = true;  ///< Whether the window had the player's attention in the last frame.
  Timer suspend_{this, [this] { suspend(); }};
  Timer resume_{this, [this] { resume(); }};
  Timer afterMenu_{this, [this] { afterMenu(); }};
};

}  // namespace vq
