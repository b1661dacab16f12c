/*
 * Turns the stored options into row texts and changes them one arrow press at a time. A press runs
 * through a switch on the option, which changes the game's options or, for the input override, its
 * state. The text is then read back from what was stored, since a window change can pass through
 * scr_winMode, which may rewrite the preset number. The volume rows return early, because their
 * step already yields the label.
 */
#include "game/ui/option_rows.h"

#include <algorithm>
#include <cmath>

#include "game/save/save_manager.h"
#include "game/ui/window_mode.h"

namespace vq {
namespace {

constexpr int volumeSteps = 10;

long shownLevel(double volume) { return std::lround(volume * volumeSteps); }

/// Steps from the level that the label shows, so that each press moves it by one, whatever lies between.
std::string stepVolume(double& volume, int steps) {
  // A volume of 0.34 shows as 3, so a press to the right stores 0.4 and shows 4. At 10 a further
  // press leaves 10.
  const long level = std::clamp(shownLevel(volume) + steps, 0L, static_cast<long>(volumeSteps));
  volume = static_cast<double>(level) / volumeSteps;
  return std::to_string(level);
}

std::string volumeLabel(double volume) { return std::to_string(shownLevel(volume)); }

void stepPreset(Game& game, int steps) {
  Options& options = game.options;
  // Place 0 names no preset, so stepping down to it leaves the stored size alone; place 1 is the
  // first entry of windowPresets.
  options.winSize = std::clamp(options.winSize + steps, 0, static_cast<int>(windowPresets.size()));
  if (options.winSize > 0) {
    const rt::Size size = windowPresets[indexOf(options.winSize - 1)];
    options.winWW = size.width;
    options.winHH = size.height;
    // In full screen the size only goes into the options, and restoreWindow applies it on the way
    // back to a window.
    if (!game.host.window.fullscreen) game.host.window.resize(size);
  }
  scr_winMode(game);
}

void stepInput(State& state, int steps) {
  // Steps follow the numeric order of the enumerators and stop at both ends instead of wrapping
  // round.
  const auto next = static_cast<InputOverride>(static_cast<int>(state.forceInputOR) + steps);
  state.forceInputOR = std::clamp(next, InputOverride::keyboard, InputOverride::touch);
}

/// The override's place among the five names.
int inputName(InputOverride input) {
  switch (input) {
    case InputOverride::automatic: return 0;
    case InputOverride::keyboard: return 1;
    // Pads that share a name also share a text, so a step between them changes the override but
    // not the row.
    case InputOverride::xbox:
    case InputOverride::switchPad: return 2;
    case InputOverride::playStation4:
    case InputOverride::playStation5: return 3;
    case InputOverride::touch: return 4;
  }
  return 0;
}

}  // namespace

std::string GetOptionValue(const Game& game, Option option) {
  const Options& options = game.options;
  const Texts& texts = game.texts;
  switch (option) {
    case Option::musicVolume: return volumeLabel(options.musicVol);
    case Option::soundVolume: return volumeLabel(options.SFXvol);
    case Option::displayMode:
      return texts.at("txt_ui_options_winMode"_txt, static_cast<int>(options.winMode));
    case Option::windowPreset: return texts.at("txt_ui_options_winSize"_txt, options.winSize);
    case Option::forceInput:
      return texts.at("txt_ui_options_forceInput"_txt, inputName(game.state.forceInputOR));
    case Option::vibration: return texts.at("txt_ui_options_vibration"_txt, options.allowRumble ? 1 : 0);
  }
  return {};
}

std::string UIButtonArrowActivate(Game& game, Option option, Arrow arrow) {
  Options& options = game.options;
  const int steps = static_cast<int>(arrow);
  noteOptionsChanged(game);
  switch (option) {
    case Option::musicVolume: return stepVolume(options.musicVol, steps);
    case Option::soundVolume: return stepVolume(options.SFXvol, steps);
    // Two states need no direction: either arrow flips the mode, and likewise the vibration below.
    case Option::displayMode: toggleWindowMode(game); break;
    case Option::windowPreset: stepPreset(game, steps); break;
    case Option::forceInput: stepInput(game.state, steps); break;
    case Option::vibration: options.allowRumble = !options.allowRumble; break;
  }
  return GetOptionValue(game, option);
}

}  // namespace vq
