/*
 * Keeps one menu on screen and turns keys, pad and pointer into its actions. Each step gathers the
 * presses, lets the pointer act first, then moves the focus, then confirms or cancels; a chosen
 * action goes through Activate, which may replace or close the canvas. The focus is a single index
 * shared by all input devices, and pointerFocusActive_ tells whether a resting pointer may claim
 * it. Sub menus go one level deep, so one remembered menu is enough to find the way back.
 */
#include "game/ui/menu_controller.h"

#include <cmath>
#include <utility>

#include "game/core/depths.h"
#include "game/player/input.h"
#include "game/save/save_manager.h"
#include "game/ui/display.h"
#include "game/ui/pause.h"
#include "game/ui/title.h"

namespace vq {
namespace {

using rt::PadAxis;
using rt::PadButton;

constexpr int inputDelayMax = 8;
constexpr double axisPressThreshold = 0.5;
// The gap between the two thresholds keeps a stick that trembles around 0.5 from counting as
// several presses.
constexpr double axisReleaseThreshold = 0.2;
constexpr double focusTickShare = 0.4;

int direction(bool back, bool forward) { return back ? -1 : forward ? 1 : 0; }

}  // namespace

obj_ui_menuController::obj_ui_menuController(Game& owner) : Object(owner) {
  persistent = alwaysActive = true;
  depth = depths::menus;
}

// Showing

void obj_ui_menuController::UI_ShowCanvasLayer(Menu menu) {
  canvas_.emplace(game, menu);
  selectedIndex_ = 0;
  // A pointer that happens to rest on a control does not take the first focus.
  pointerFocusActive_ = false;
  lastMouse_ = game.input.pointer().position;
  UI_ResizeCanvasMainMenu();
}

bool obj_ui_menuController::inSubMenu() const {
  return canvas_ && !showing(Menu::Canvas_MainMenu) && !showing(Menu::Canvas_PauseMain);
}

void obj_ui_menuController::UI_ResizeCanvasMainMenu() {
  if (state.resizeMenuViewPorts && showing(Menu::Canvas_MainMenu))
    canvas_->fitViewport(frameGamePicture(game));
}

void obj_ui_menuController::MenuUpdateArrowTextValues() {
  if (!canvas_) return;
  for (const MenuControl& control : canvas_->controls())
    if (const auto* option = std::get_if<Option>(&control.OnClick))
      canvas_->showValue(control, GetOptionValue(game, *option));
}

void obj_ui_menuController::roomStart() {
  if (canvas_) state.guiOn = false;
  hide();
  if (game.room() == "titleNew"_room) UI_ShowCanvasLayer(Menu::Canvas_MainMenu);
}

void obj_ui_menuController::drawOverlay(Draw& draw) {
  // The frame in which the pause is asked for is the picture that the pause keeps.
  if (!canvas_ || (showing(Menu::Canvas_PauseMain) && !world.suspended())) return;
  if (inSubMenu() && !world.suspended()) dimForMenu(draw);
  canvas_->draw(draw, selectedIndex_);
}

// Input

void obj_ui_menuController::step() {
  if (!canvas_ || state.debugMissionMenuOpen) return;
  if (inputDelay_ > 0) --inputDelay_;
  // Read before the pointer can end the step, so the latches follow the stick even while the
  // pointer or the delay is in charge.
  const Presses presses = readPresses();
  if (!holdsHorizontal()) optionHorizontalReady_ = true;
  // A pointer press may have replaced the canvas, so nothing more is read from it in this step.
  if (followPointer()) return;
  if (presses.horizontal != 0 || presses.vertical != 0) pointerFocusActive_ = false;
  // After a move sets the delay to 8, the next seven steps ignore navigation and the eighth
  // listens. Presses in between are dropped, not queued; confirm and cancel are not held back.
  if (inputDelay_ == 0) navigate(presses);

  if (const auto* action = std::get_if<MenuAction>(&selected().OnClick); action && presses.confirm)
    Activate(*action);
  else if (presses.cancel && inSubMenu())
    Activate(MenuAction::GoToPreviousMenu);
}

int obj_ui_menuController::StickAxis::edge(double deflection) {
  if (std::abs(deflection) <= axisReleaseThreshold) ready_ = true;
  // The latch is spent only by a full deflection: 0.6 gives 1, holding it or easing to 0.3 gives
  // 0, and only after 0.2 or less does 0.6 count again.
  if (std::abs(deflection) < axisPressThreshold || !std::exchange(ready_, false)) return 0;
  return deflection < 0 ? -1 : 1;
}

obj_ui_menuController::Presses obj_ui_menuController::readPresses() {
  const bool automatic = state.forceInputOR == InputOverride::automatic;
  const bool keys = automatic || state.forceInputOR == InputOverride::keyboard;
  // Automatic takes both families; keyboard shuts out the pad; any other setting shuts out the
  // keys.
  const bool buttons = state.forceInputOR != InputOverride::keyboard;
  const rt::Input& input = game.input;
  const rt::Pad& pad = game.pad();
  const int stickH = axisH_.edge(pad.axis(PadAxis::horizontal));
  const int stickV = axisV_.edge(pad.axis(PadAxis::vertical));
  const auto pressed = [&](bool key, PadButton button, bool stick = false) {
    return (keys && key) || (buttons && (pad[button].pressed || stick));
  };
  return {.horizontal = direction(pressed(leftKey.pressed(input), PadButton::left, stickH < 0),
                                  pressed(rightKey.pressed(input), PadButton::right, stickH > 0)),
          .vertical = direction(pressed(upKey.pressed(input), PadButton::up, stickV < 0),
                                pressed(downKey.pressed(input), PadButton::down, stickV > 0)),
          .confirm = pressed(input[menuKey].pressed || (automatic && input[xKey].pressed), state.xButton),
          .cancel = pressed(input[cancelKey].pressed, state.crButton)};
}

bool obj_ui_menuController::holdsHorizontal() const {
  const rt::Pad& pad = game.pad();
  return leftKey.held(game.input) || rightKey.held(game.input) || pad[PadButton::left].held ||
         pad[PadButton::right].held || std::abs(pad.axis(PadAxis::horizontal)) >= axisPressThreshold;
}

bool obj_ui_menuController::followPointer() {
  if (CheckIfConsole(game)) return false;
  const rt::Pointer& pointer = game.input.pointer();
  // For 8 ticks after a sub menu opens a pointer press is ignored, so a double click does not also
  // hit what appeared under the pointer.
  const bool pressed = pointer.primary().pressed && !doubleClickGuard_.running();
  if (std::exchange(lastMouse_, pointer.position) != pointer.position || pressed) pointerFocusActive_ = true;

  const std::optional<MenuCanvas::Hit> hit = canvas_->hit(pointer.position);
  if (!hit || !pointerFocusActive_) return false;
  if (!pressed) {
    // Pointing only moves the focus; returning false lets a key confirm the same control in this
    // step.
    focus(hit->control);
    return false;
  }
  // Set directly, without focus() and its tick, since an action or an option change has its own
  // sound.
  selectedIndex_ = hit->control;
  if (const auto* action = std::get_if<MenuAction>(&selected().OnClick))
    Activate(*action);
  else if (hit->arrow)
    changeOption(*hit->arrow);
  return true;
}

void obj_ui_menuController::navigate(const Presses& presses) {
  const int move = canvas_->navigationalStyle() == rt::Flow::row ? presses.horizontal : presses.vertical;
  if (move != 0) {
    const std::size_t count = canvas_->controls().size();
    // Adding count - 1 steps back without going below zero: with 4 controls, back from 0 gives 3,
    // and forward from 3 gives 0.
    focus((selectedIndex_ + (move < 0 ? count - 1 : 1)) % count);
    inputDelay_ = inputDelayMax;
  }
  if (presses.horizontal != 0 && optionHorizontalReady_ &&
      std::holds_alternative<Option>(selected().OnClick)) {
    changeOption(static_cast<Arrow>(presses.horizontal));
    // Needs a release before the next change, so a held direction steps the option once.
    optionHorizontalReady_ = false;
    inputDelay_ = inputDelayMax;
  }
}

void obj_ui_menuController::focus(std::size_t index) {
  if (std::exchange(selectedIndex_, index) != index) game.playEffect("sndGenericButton1"_snd, focusTickShare);
}

// Actions

void obj_ui_menuController::changeOption(Arrow arrow) {
  // Throws unless the focus is on an option row, which both callers make sure of.
  const Option option = std::get<Option>(selected().OnClick);
  std::string value = UIButtonArrowActivate(game, option, arrow);
  // Leaving the full screen settles the window's preset as well.
  if (option == Option::displayMode) MenuUpdateArrowTextValues();
  canvas_->showValue(selected(), std::move(value));
  game.playEffect("sndButtonX"_snd);
}

void obj_ui_menuController::Activate(MenuAction action) {
  game.playEffect("sndButtonX"_snd);
  const auto leaveTitle = [this](void (objTitleMain::*way)()) {
    if (auto* title = world.find<objTitleMain>()) (title->*way)();
    hide();
  };
  switch (action) {
    using enum MenuAction;
    case StartNewGame: return leaveTitle(&objTitleMain::startNewGame);
    case ContinueGame: return leaveTitle(&objTitleMain::continueGame);
    case StartOverYes: return leaveTitle(&objTitleMain::startOver);
    case StartOver: return openSubMenu(Menu::Canvas_StartOverConfirm);
    case ReturnToTitle: return openSubMenu(Menu::Canvas_ReturnToTitleConfirm);
    case QuitToDesktop: return openSubMenu(Menu::Canvas_QuitToDesktopConfirm);
    case ShowOptions: state.guiOn = true; return openSubMenu(Menu::Canvas_OptionsMain);
    case OptionsDone:
    case GoToPreviousMenu: return UI_GoToPreviousMenu();
    case ResumeGame: return game.ensure<objGUIpause>().TogglePause();
    case ReturnToTitleYes: hide(); return game.ensure<objGUIpause>().UI_ReturnToTitleYes();
    case QuitToDesktopYes: hide(); return quitWhenSaved(game);
  }
}

void obj_ui_menuController::openSubMenu(Menu menu) {
  // Must be noted before the next line replaces the canvas.
  currentMenuLayer_ = canvas_->id();
  UI_ShowCanvasLayer(menu);
  doubleClickGuard_.arm(8_ticks);
}

void obj_ui_menuController::UI_GoToPreviousMenu() {
  // Coming back to the main menu clears the flag that opening the options set; going back to the
  // pause leaves it alone.
  if (currentMenuLayer_ == Menu::Canvas_MainMenu) state.guiOn = false;
  UI_ShowCanvasLayer(currentMenuLayer_);
}

}  // namespace vq
