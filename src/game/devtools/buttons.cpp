/*
 * Puts a row of developer buttons in the corner of the screen, built from one table that gives
 * each its place, sprites, action and the flag that lights it. A press runs the action, which
 * flips something in the shared state, and the next drawing reads the flag back from there, so a
 * button keeps no copy of its own.
 */
#include "game/devtools/buttons.h"

#include "game/devtools/switches.h"
#include "game/ui/corner_buttons.h"

namespace vq {
namespace {

void ToggleDebugFeatures(Game& game) {
  State& state = game.state;
  // Only switching on needs overlayAllowed; an overlay that is already on can be switched off in
  // any test mode.
  if (!state.debugMode && state.testMode != overlayAllowed) return;
  state.debugMode = !state.debugMode;
  game.log("ToggleDebugFeatures() is turning debug overlay {}", state.debugMode ? "on (1)" : "off");
}

struct ButtonKind {
  std::string_view name;
  double border_offset_x;
  Sprite sprite_off;
  Sprite sprite_over;
  void (*action)(Game&);
  bool SystemState::*litBy;  ///< Null: it is lit under the pointer.
};

// The buttons keep references into this table, so it must have static storage. The offsets are 100
// apart, and a fifth button would go at 620.
constexpr ButtonKind kinds[] = {
    {"obj_ui_debugButton", 220, "spr_ui_debugButton"_spr, "spr_ui_debugButton_on"_spr, ToggleDebugFeatures,
     nullptr},
    {"obj_ui_debugVisuals", 320, "spr_ui_debugVisuals"_spr, "spr_ui_debugVisuals_on"_spr, ToggleDebugVisuals,
     &State::debugShowControlObjects},
    {"obj_ui_debugRunButton", 420, "spr_ui_forceRunButton"_spr, "spr_ui_forceRunButton_on"_spr,
     ToggleForcedRun, &State::debugAlwaysRun},
    {"obj_ui_debugForceMobileUIButton", 520, "spr_ui_forceMobileUI"_spr, "spr_ui_forceMobileUI_on"_spr,
     ToggleForceMobileUI, &State::forceMobileUI},
};

class DebugButton : public CornerButton {
 public:
  DebugButton(Game& owner, const ButtonKind& kind)
      : CornerButton(owner, Corner::bottomRight, 30_frames), kind_(kind) {
    insetX = kind.border_offset_x;
    artRadius = game.host.catalog[kind.sprite_off].size.width / 2.0;
  }

  void drawOverlay(Draw& draw) override {
    if (!isEnabled) return;
    if (!kind_.litBy) return drawButton(draw, kind_.sprite_off, kind_.sprite_over, false);
    const Sprite shown = state.*kind_.litBy ? kind_.sprite_over : kind_.sprite_off;
    // Passing one sprite for both looks makes the flag, not the pointer, decide what is seen.
    drawButton(draw, shown, shown, false);
  }

 private:
  bool enableRule() override { return state.debugShowTestButtons; }
  void press() override { kind_.action(game); }

  const ButtonKind& kind_;
};

}  // namespace

void createDebugButtons(Game& game) {
  // One surviving button is enough to stop the whole row from being spawned again.
  if (game.world.exists<DebugButton>()) return;
  for (const ButtonKind& kind : kinds) {
    game.log("CreateDebugObjects() is spawning {}", kind.name);
    game.spawn<DebugButton>(kind);
  }
}

}  // namespace vq
