/*
 * Runs the rules that hold in whichever room is open. The controller is persistent, so its timers
 * and fields carry over room changes, and delayed actions check the room again before they act.
 * Input is read at the start of a step, after which the step settles pausing, blocks the player
 * during a door's exit, limits vibration and checks the goals. Starting a room arms the building
 * of the path grid, and ending it drops that grid, so a path is never sought on the floor of the
 * room before.
 */
#include "game/control/controller.h"

#include "game/core/depths.h"
#include "game/core/fade.h"
#include "game/core/markers.h"
#include "game/devtools/debug_tools.h"
#include "game/devtools/overlay.h"
#include "game/player/floor.h"
#include "game/player/input.h"
#include "game/player/player.h"
#include "game/player/rumble.h"
#include "game/presentation/fog.h"
#include "game/story/goals.h"
#include "game/story/loader.h"
#include "game/text/language.h"
#include "game/ui/display.h"
#include "game/ui/menu_controller.h"
#include "game/ui/window_mode.h"

namespace vq {

objCTRL::objCTRL(Game& owner) : Object(owner) {
  persistent = true;
  depth = depths::debug;
}

// Leaves `setup` after four frames, unless something else has already changed the room by then.
void objCTRL::create() {
  if (game.room() == "setup"_room)
    after(4_frames, [this] {
      if (game.room() == "setup"_room) game.goTo("logoTitle"_room);
    });
}

void objCTRL::roomStart() {
  game.log("/////////////////// OBJCTRL: NOW ENTERING ROOM {} ///////////////////", nameOf(game.room()));
  if (game.room() == "logoTitle"_room) {
    after(2_ticks, [this] { scr_language(game); });
    // This first arming starts the window tracking, which then renews itself for as long as the
    // game manages the window.
    trackWindow.arm(2_ticks);
    after(7_ticks, [this] {
      if (game.room() != "logoTitle"_room) return;
      game.ensure<objFogBurn>();
      game.ensure<objFogDodge>();
    });
  }
  if (game.room() == "titleNew"_room) state.pauseReady = true;
  showPlayerForRoom();
  // A confirm press from the room before must not act here, unless a text box is open to receive
  // it.
  if (state.textBox == TextBox::none) state.xPressed = false;

  const bool fogChanged =
      !rt::equal(state.dodgeAlpha, State::dodgeAlphaMax) || !rt::equal(state.burnAlpha, State::burnAlphaMax);
  if (game.room() == "colAPlayerRoom"_room && fogChanged) {
    state.dodgeAlpha = State::dodgeAlphaMax;
    state.burnAlpha = State::burnAlphaMax;
    state.hideFilter = false;
  }
  checkGoalsAtRoomStart(game);
  buildGrid.arm(4_frames);
  UpdateCameraForDisplay(game);
  game.ensure<objDebug>(DebugSettings::of(game.build));
}

void objCTRL::showPlayerForRoom() {
  if (game.player) game.player->visible = !state.titleScreen;
  if (state.titleScreen) {
    // Taken for several rooms, so that it isn't logged as a stray when the title screen changes
    // rooms.
    state.holds.take(Hold::scene, Span::rooms);
  } else if (state.cc_force) {
    // The room is played: what an accepted entry left blocked comes back, and with it whatever else.
    state.cc_force = false;
    state.holds.handBackAll();
  }
}

void objCTRL::beginStep() {
  // Without an attended window the input pass is skipped altogether.
  if (game.host.window.attended()) scr_inputCheck(game);
}

void objCTRL::step() {
  if (game.room() == "saveWarn"_room) preparePad();
  gatePause();
  if (state.optSaveCooldown > 0) --state.optSaveCooldown;
  // The count stands still while the pause menu is open, so the whole delay is still left when it
  // closes.
  if (!state.guiOn && pauseCooldownTimer > 0) --pauseCooldownTimer;
  // While a door is at work, open texts and answers are closed on each step and the hold is taken
  // again, so nothing can free the player for longer than a step.
  if (world.exists<objDoorPar>()) {
    state.textBox = TextBox::none;
    state.answerBox = AnswerBox::none;
    state.holds.take(Hold::door, Span::rooms);
  }
  capRumble();
  readFullscreenKey();
  if (game.build.developer) readGridKey();
  checkGoals(game);
}

void objCTRL::draw(Draw& draw) {
  if (showGridDebug && state.debugShowControlObjects) scr_debug_draw_path_grid(game, draw);
}

void objCTRL::roomEnd() {
  checkGoalsAtRoomEnd(game);
  game.pathGrid.reset();
}

void objCTRL::preparePad() {
  // The first connected pad whose confirm button is pressed gets the small dead zone. Once one is
  // found, initPad_ stops the loop for good, later visits included.
  for (int slot = 0; slot < rt::Input::padSlots && !initPad_; ++slot) {
    rt::Pad& pad = game.input.pad(slot);
    initPad_ = pad.connected && pad[state.xButton].pressed;
    if (initPad_) pad.deadZone = 0.05;
  }
}

// Pausing needs an idle game: no save or load under way or on show, no fade, and no
// objAudMissCTRL. After the menu has closed, pauseTimeout goes from waiting to running, and ten
// ticks later to done. Pausing is refused while it is running, so the press that closed the menu
// can't open it again at once.
void objCTRL::gatePause() {
  const bool idle = !state.showSaveUI && !state.showLoadUI && state.nowSaving == Saving::idle &&
                    !state.nowLoading && !anyFade(game) && !world.exists<objAudMissCTRL>();
  state.canPause = idle && state.pauseReady && state.pauseTimeout != PauseTimeout::running;
  if (idle && !endPauseHold.running() && !state.guiOn && state.pauseTimeout == PauseTimeout::waiting) {
    state.pauseTimeout = PauseTimeout::running;
    endPauseHold.arm(10_ticks);
  }
}

void objCTRL::capRumble() {
  constexpr int longestRumble = 240;
  if (!state.rumble) {
    // With rumble switched off this is repeated on every step, so a vibration begun elsewhere ends
    // on the next one.
    stopVibration(game);
  } else if (++rumbleTime_ >= longestRumble) {
    rumbleTime_ = 0;
    stopVibration(game);
  }
}

void objCTRL::readFullscreenKey() {
  if (!game.input[rt::Key::f4].pressed || !managesWindow(game)) return;
  toggleWindowMode(game);
  menus(game).MenuUpdateArrowTextValues();
  // Brings the next check forward to one tick from now, in place of the usual 15.
  trackWindow.arm(1_ticks);
}

void objCTRL::readGridKey() {
  if (!game.input[rt::keyOf('G')].pressed || state.terminal != Terminal::closed) return;
  showGridDebug = !showGridDebug;
  game.log("objDebug (step): toggling objCTRL.showGridDebug ({})", showGridDebug);
}

void objCTRL::trackWindowMode() {
  if (managesWindow(game)) {
    // With the options menu open the mode is left alone, since the player may be choosing another
    // one there.
    if (!menus(game).showing(Menu::Canvas_OptionsMain)) scr_winMode(game);
    trackWindow.arm(15_ticks);
  }
  // Reached on targets without a managed window too, so whatever waits for the options can go on.
  state.optLoaded = OptionsLoaded::inPlace;
}

void objCTRL::tryToBuildGrid() {
  // However long the player reads or watches, the grid comes as soon as they can walk.
  if (state.hidePlayer || state.cc_control()) return buildGrid.arm(1_frames);
  buildPathGrid(game);
  // Needs the finished grid, as it looks up the player's place in it.
  PlayerCorrectBlockedGridPosition(game);
}

}  // namespace vq
