/*
 * Turns the options to text and back, and loads them at launch. One list of keys, listOptions,
 * serves both ways: write runs it with a FieldWriter, iniOptions_load with a FieldReader, so a key
 * cannot be written under one name and read under another. objOptLoader asks the store for the
 * file, hands its text to iniOptions_load, then restores the window and removes itself.
 */
#include "game/save/options_file.h"

#include "game/save/fields.h"
#include "game/save/save_set.h"
#include "game/ui/window_mode.h"

namespace vq {
namespace {

constexpr Fields::Range level{0, 1};
constexpr rt::Size smallestWindow{320, 180};
constexpr int largestDesktop = 16384;

void listOptions(Fields& fields, Options& options, InputState& input) {
  fields.section("Defaults");
  fields.number("masterVol", options.masterVol, level);
  fields.number("musicVol", options.musicVol, level);
  fields.number("SFXvol", options.SFXvol, level);
  fields.number("brightness", options.brightness, level);
  fields.whole("forceInput", input.forceInput, InputFamily::keyboard, InputFamily::touch);
  fields.whole("forceInputOR", input.forceInputOR, InputOverride::automatic, InputOverride::playStation5);
  fields.whole("winMode", options.winMode, WindowMode::fullscreen, WindowMode::windowed);
  // The upper bound is the number of presets itself, one past the last preset's index.
  fields.whole("winSize", options.winSize, 0, static_cast<int>(windowPresets.size()));
  // A width of 100 in the file becomes 320, and one of 20000 becomes 16384.
  fields.whole("winWW", options.winWW, smallestWindow.width, largestDesktop);
  fields.whole("winHH", options.winHH, smallestWindow.height, largestDesktop);
  fields.flag("pauseMe", options.pauseMe);
  fields.whole("winPosX", options.winPosX, -largestDesktop, largestDesktop);
  fields.whole("winPosY", options.winPosY, -largestDesktop, largestDesktop);
  fields.flag("crtFilter", options.crtFilter);
  fields.flag("allowRumble", options.allowRumble);
}

// Takes copies, since listOptions needs references it may write through when it reads.
std::string write(Options options, InputState input) {
  FieldWriter writer;
  listOptions(writer, options, input);
  return writer.written();
}

}  // namespace

std::string iniOptions_save(const Game& game) { return write(game.options, game.state); }

void iniOptions_load(Game& game, std::string_view text) {
  State& state = game.state;
  const Ini file(text);
  // The defaults pass through the same writer, so every key in the list has one. The two flags
  // named here default to off.
  const Ini defaults(write({.crtFilter = false, .allowRumble = false}, {}));
  FieldReader reader(file, defaults);
  listOptions(reader, game.options, state);

  // The families' numbers have a gap.
  if (state.forceInput > InputFamily::pad && state.forceInput < InputFamily::touch)
    state.forceInput = InputFamily::pad;
  const bool fixedPad = game.build.target == Target::switchConsole;
  if (fixedPad) state.forceInputOR = InputOverride::switchPad;
  game.log("iniOptions_load ({}): set forceinputOR to {}", fixedPad ? 1 : 2,
           static_cast<int>(state.forceInputOR));
}

void objOptLoader::gameStart() {
  after(1_ticks, [this] { loadidOpt_ = submit(game, rt::SaveRequest::Kind::load, {{optionsFile, {}}}); });
}

void objOptLoader::saveNotice(const rt::SaveNotice& notice) {
  if (notice.id != loadidOpt_) return;
  game.log("(Loading Options from OptLoader");
  // Without an options file the text is empty, and every option takes its default.
  iniOptions_load(game, textIn(notice.files, optionsFile));
  state.optLoaded = OptionsLoaded::read;
  after(2_ticks, [this] {
    restoreWindow(game);
    remove();
  });
}

}  // namespace vq
