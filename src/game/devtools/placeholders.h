#pragma once

#include "game/dialogue/talker.h"

// Things to put into a room while it is being built. No finished room holds one.

namespace vq {

/// Tries out the control block and a scene's cue: C blocks the player, D frees them, keypad 1 cues.
class objDirector : public Object {
 public:
  enum class Cut { ready, started, running = 3 };

  using Object::Object;

  Cut cut01 = Cut::ready;

  void create() override { state.holds.handBackAll(); }
  void step() override;
};

/// Reads out the numbers behind the player's size in a room with perspective lines.
class objDraw : public Object {
 public:
  using Object::Object;

  void create() override { wait_.arm(15_ticks); }
  void drawOverlay(Draw& draw) override;

 private:
  Timer wait_{this};
};

/// Puts the player at the bedside after `objIntro01` has skipped the opening.
class objDebug1 : public Object {
 public:
  using Object::Object;

  void create() override;
};

/// Stands in for a walk-on text that has yet to be written.
class objFreeTrigger : public Talker {
 public:
  explicit objFreeTrigger(Game& owner);

  void step() override;

 private:
  void textClosed() override { remove(); }
};

/// A card that says that the opening is being skipped, and leads to the morning.
class objIntro01 : public Object {
 public:
  using Object::Object;

  void create() override { state.titleScreen = state.hideFilter = true; }
  void step() override;
  void drawOverlay(Draw& draw) override;
  void roomEnd() override { state.hideFilter = false; }
};

/// Marks the two strips that the handheld's screen has above and below a 16:9 picture.
class obj_ui_letterBox_SteamDeck : public Object {
 public:
  using Object::Object;

  void drawOverlayEnd(Draw& draw) override;
};

/// The watermark of a test build.
class objPCMacBeta : public Object {
 public:
  using Object::Object;

  void drawOverlay(Draw& draw) override;
};

}  // namespace vq
