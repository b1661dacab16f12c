/*
 * Keeps the window and the options in step in both directions. restoreWindow() applies the options
 * to the window, and scr_winMode() reads the real window back into them, picks the dialogue font
 * and lays out the menu again. A toggle flips the mode, goes through both, and then has the result
 * saved.
 */
#include "game/ui/window_mode.h"

#include <algorithm>

#include "game/save/save_manager.h"
#include "game/ui/display.h"
#include "game/ui/menu_controller.h"

namespace vq {
namespace {

// With a menu up the change is only noted, and the pause controller asks for the save after
// closing.
void saveWindow(Game& game) { game.state.guiOn ? noteOptionsChanged(game) : requestOptionsSave(game); }

void rememberWindow(Game& game) {
  const rt::Window& window = game.host.window;
  Options& options = game.options;
  // Compared before the options are overwritten. A mere move is recorded but asks for no save.
  const bool resized = window.size != rt::Size{options.winWW, options.winHH};
  options.winWW = window.size.width;
  options.winHH = window.size.height;
  options.winPosX = static_cast<int>(window.position.x);
  options.winPosY = static_cast<int>(window.position.y);
  const auto preset = std::ranges::find(windowPresets, window.size);
  // 1280 by 720 gives 1, 1920 by 1080 gives 2, and another size gives 0.
  options.winSize = preset == windowPresets.end() ? 0 : static_cast<int>(preset - windowPresets.begin()) + 1;

  if (resized) saveWindow(game);
}

}  // namespace

bool managesWindow(const Game& game) {
  return game.build.desktop() && !CheckIfSteamDeck(game) && !CheckIfSteamBigPictureMode(game);
}

void scr_winMode(Game& game) {
  State& state = game.state;
  const rt::Window& window = game.host.window;
  const int height = (window.fullscreen ? window.display : window.size).height;
  state.diag_font = height < state.mainHH ? "fontDialogueSmall"_font : "fontDialogue"_font;
  // In full screen the windowed size must survive, and before the options are in place the window
  // must not overwrite them.
  if (!window.fullscreen && state.optLoaded == OptionsLoaded::inPlace) rememberWindow(game);
  menus(game).UI_ResizeCanvasMainMenu();
}

void restoreWindow(Game& game) {
  if (!managesWindow(game)) return;
  const Options& options = game.options;
  rt::Window& window = game.host.window;
  // The mode comes first, because the size is applied only to a window that is not full screen.
  window.setFullscreen(options.winMode == WindowMode::fullscreen);
  if (const rt::Size size{options.winWW, options.winHH}; !window.fullscreen && window.size != size)
    window.resize(size);
  scr_winMode(game);
}

void toggleWindowMode(Game& game) {
  WindowMode& mode = game.options.winMode;
  mode = mode == WindowMode::windowed ? WindowMode::fullscreen : WindowMode::windowed;
  restoreWindow(game);
  // Needed here because rememberWindow() saves only on a changed size and is skipped in full
  // screen.
  saveWindow(game);
}

}  // namespace vq
