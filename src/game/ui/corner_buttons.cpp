/*
 * Runs the buttons that sit in the corners of the screen for pointer and touch. The base class
 * asks a subclass's rule on a timer, tests the pointer against the button in each step and calls
 * the subclass's press; the subclasses decide when they apply, what they do and which pictures
 * they show. Since the rule is only sampled, isEnabled can lag behind the game by up to one check
 * interval.
 */
#include "game/ui/corner_buttons.h"

#include <utility>

#include "game/core/depths.h"
#include "game/player/input.h"
#include "game/ui/cards.h"
#include "game/ui/menu_controller.h"
#include "game/ui/pause.h"

namespace vq {
namespace {

constexpr double artScale = 3;

}  // namespace

CornerButton::CornerButton(Game& owner, Corner corner, Frames check_duration)
    : Object(owner), insetX(cornerInset), corner_(corner), checkDuration_(check_duration) {
  depth = depths::cornerButtons;
}

// The first check waits for create because the rule is virtual, and the base constructor cannot
// reach a subclass's version.
void CornerButton::create() { check(); }

void CornerButton::check() {
  isEnabled = enableRule();
  check_.arm(checkDuration_);
}

Vec CornerButton::screenPosition() const {
  return {state.mainWW - insetX, corner_ == Corner::topRight ? cornerInset : state.mainHH - cornerInset};
}

void CornerButton::step() {
  const rt::Pointer& pointer = game.input.pointer();
  const Vec centre = screenPosition();
  // The target is a square, 18 * 3 = 54 units each way from the centre. A disabled button counts
  // as not pointed at, so step cannot press it.
  pointedAt_ =
      isEnabled && Rect::between(centre, centre).grown(artRadius * artScale).contains(pointer.position);
  if (pointedAt_ && pointer.primary().pressed) press();
}

void CornerButton::drawButton(Draw& draw, Sprite normal, Sprite pointedAt, bool dimmed) const {
  draw.sprite(pointedAt_ ? pointedAt : normal, screenPosition(),
              {.scale = {artScale, artScale}, .alpha = dimmed ? 0.5 : 1});
}

obj_ui_pauseButton::obj_ui_pauseButton(Game& owner) : CornerButton(owner, Corner::bottomRight, 30_frames) {
  persistent = true;
}

bool obj_ui_pauseButton::enableRule() {
  // Kept apart from isEnabled so that a button which is ruled out for now is still drawn, only
  // dimmed.
  canBeDisplayed_ = CheckIfInputIsTouch(game);
  return canBeDisplayed_ && game.room() != "titleNew"_room && game.room() != "introCredits"_room &&
         !state.cc_control();
}

void obj_ui_pauseButton::press() {
  if (state.guiOn || state.canPause) game.ensure<objGUIpause>().TogglePause();
}

void obj_ui_pauseButton::drawOverlay(Draw& draw) {
  // It sleeps through the pause, so it stays out of the picture that the pause keeps.
  if (!canBeDisplayed_ || menus(game).showing(Menu::Canvas_PauseMain)) return;
  if (state.guiOn)
    drawButton(draw, "spr_ui_playButton"_spr, "spr_ui_playButton_over"_spr, !isEnabled);
  else
    drawButton(draw, "spr_ui_pauseButton"_spr, "spr_ui_pauseButton_over"_spr, !isEnabled);
}

obj_ui_missionBackButton::obj_ui_missionBackButton(Game& owner, std::function<void()> goBack)
    : CornerButton(owner, Corner::topRight, 8_frames), goBack_(std::move(goBack)) {}

bool obj_ui_missionBackButton::enableRule() {
  return CheckIfMobile(game) || (CheckIfDesktop(game) && state.forceInput == InputFamily::keyboard);
}

void obj_ui_missionBackButton::press() {
  game.log("BACK BUTTON HAS BEEN PRESSED!");
  goBack_();
}

void obj_ui_missionBackButton::drawOverlay(Draw& draw) {
  if (isEnabled) drawButton(draw, "spr_ui_backButton"_spr, "spr_ui_backButton_over"_spr, !state.canPause);
}

}  // namespace vq
