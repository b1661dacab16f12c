/*
 * Sets the shared debug flags as a room starts, then reads the debug keys in each step and paints
 * the overlay over the picture. create copies the settings into state.debugMode and
 * state.testMode, and step raises or clears debugMode from the debug key. Hotkeys and panels both
 * look at that flag, so they come and go together. The input line follows its own setting and
 * needs no key.
 */
#include "game/devtools/overlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "game/core/depths.h"
#include "game/devtools/buttons.h"
#include "game/devtools/inspector.h"
#include "game/devtools/launcher.h"
#include "game/devtools/switches.h"
#include "game/player/input.h"
#include "game/player/player.h"
#include "game/ui/window_mode.h"

namespace vq {
namespace {

using rt::keyOf;
using rt::PadButton;

constexpr int highestDay = 21;
constexpr Destination dayOneStart{"colAMission"_room, {161, 74}};

constexpr std::pair<Room, Room> secondActRooms[] = {{"colAHallF"_room, "colAHallF_act2"_room},
                                                    {"colAhub"_room, "colAhub_act2"_room},
                                                    {"colAHallE"_room, "colAHallE_act2"_room}};

struct Column {
  Vec pen;
  double width;
};

}  // namespace

DebugSettings DebugSettings::of(const BuildTarget& build) {
  const bool on = build.developer;
  // Fields not named here keep their defaults, so even a developer build starts with the panels
  // hidden and the input line off.
  return {.turnOnTestMode = on, .showDebugButtons = on, .allowDebugToggle = on};
}

objDebug::objDebug(Game& owner, DebugSettings settings) : Object(owner), settings_(std::move(settings)) {
  depth = depths::debug;
}

void objDebug::create() {
  state.debugMode = settings_.turnOnDebugMode;
  state.testMode = settings_.turnOnTestMode ? overlayAllowed : overlayForbidden;
  if (settings_.debugObjectDepths && std::ranges::count(settings_.objectDepthRooms, game.room()) > 0)
    after(4_frames, [this] { ListRoomObjectDepths(); });
  // The title room does without the H switch but not the settings, which CreateDebugObjects tests
  // for itself.
  if (game.room() == "titleNew"_room || (state.debugShowTestButtons && settings_.showDebugButtons))
    CreateDebugObjects();
}

void objDebug::CreateDebugObjects() {
  if (settings_.showDebugButtons) createDebugButtons(game);
  if (!game.build.developer || world.exists<objDebugMissionSelect>()) return;
  game.log("CreateDebugObjects() is spawning objDebugMissionSelect");
  game.spawn<objDebugMissionSelect>();
}

void objDebug::ListRoomObjectDepths() const {
  for (const rt::Instance* each : world.all<rt::Instance>())
    game.log("ListRoomObjectDepths() in room '{}': {} instance={}; depth={}", nameOf(game.room()),
             objectName(*each), fmt::ptr(each), each->depth);
}

std::string objDebug::inputLine() const {
  return fmt::format(
      "Desktop={:d}; Console={:d}; Mobile={:d}; ui={}; input={}; forceInput={}; forceInputOR={}",
      CheckIfDesktop(game), CheckIfConsole(game), CheckIfMobile(game), debugText(state.ui),
      debugText(state.gameInput), debugText(state.forceInput), debugText(state.forceInputOR));
}

void objDebug::step() {
  constexpr double smoothing = 0.05;
  const std::int64_t now = game.host.milliseconds;
  // Moves the mean a twentieth of the way to the newest frame time: from a mean of 16, a frame of
  // 36 ms gives 16 + 20 * 0.05 = 17.
  frameMilliseconds_ += (now - std::exchange(lastMilliseconds_, now) - frameMilliseconds_) * smoothing;

  if (showsInputLine()) game.log("{}", inputLine());
  if (game.pad()[PadButton::rightShoulder].pressed) game.log("trailerMode is now {:d}", state.trailerMode);
  const rt::Button key = game.input[debugKey], button = game.pad()[debugButton];
  // Raising the mode needs leave from testMode, but a release clears it whatever testMode is. An
  // overlay that was up from the start of the room thus stays until the key is let go once.
  if ((key.held || button.held) && state.testMode == overlayAllowed) state.debugMode = true;
  if (key.released || button.released) state.debugMode = false;

  if (state.debugMode) readHotkeys();
  if (state.terminal == Terminal::closed) readSwitchKeys();
}

void objDebug::readSwitchKeys() {
  if (game.input[keyOf('F')].pressed && game.build.desktop() && state.allowForceMobile)
    ToggleForceMobileUI(game);
  if (!game.input[keyOf('H')].pressed || !settings_.allowDebugToggle) return;
  state.debugShowTestButtons = !state.debugShowTestButtons;
  game.log("objDebug (H): toggling global.debugShowTestButtons to {}", state.debugShowTestButtons);
  if (state.debugShowTestButtons && settings_.showDebugButtons) CreateDebugObjects();
}

void objDebug::readHotkeys() {
  const auto key = [this](char letter) { return game.input[keyOf(letter)].pressed; };
  const auto button = [this](PadButton which) { return game.pad()[which].pressed; };

  // Both parts of a pair must be pressed in the same step; holding one and then pressing the other
  // is not enough. The reset also works with the terminal open, unlike the keys further down.
  const bool reset = (key('U') && key('I')) || (button(state.crButton) && button(sqButton));
  if (reset && state.textBox == TextBox::none) resetToDayOne();
  if (state.terminal != Terminal::closed) return;

  if (key('O') && key('P') && !game.host.window.fullscreen) {
    constexpr rt::Size largest = windowPresets.back();
    game.host.window.resize(largest);
    game.options.winWW = largest.width;
    game.options.winHH = largest.height;
  }
  // A press counts as 1, so up and down together cancel out. The sum may pass either end, and the
  // clamp brings it back: up at afterDate stays at afterDate.
  const int time = static_cast<int>(state.dayTime) + button(PadButton::up) - button(PadButton::down);
  state.dayTime = std::clamp(static_cast<DayTime>(time), DayTime::waking, DayTime::afterDate);
  if (button(PadButton::right)) stepDay(1);
  if (button(PadButton::left)) stepDay(-1);
  if (button(PadButton::rightShoulder)) state.whichAct = (state.whichAct + 1) % (lastAct + 1);
  if (key('F')) state.hideFilter = !state.hideFilter;
}

// Works in two delayed parts. The missions are emptied after one tick and the move is asked for
// two ticks later, so the first room is entered with no mission left from before.
void objDebug::resetToDayOne() {
  game.mixer.stopAll();
  after(1_ticks, [this] {
    state.missions = {};
    state.tileFilter = true;
  });
  after(3_ticks, [this] {
    game.ensure<objPlayer>();
    game.goTo(dayOneStart);
    state.whichDay = state.whichAct = 1;
    state.dayTime = DayTime::morning;
    state.aiStatus = AiStatus::available;
    state.aiAlpha = 1;
    state.hideAI = state.titleScreen = false;
  });
}

void objDebug::stepDay(int by) {
  state.whichDay = std::clamp(state.whichDay + by, prologueDay, highestDay);
  if (state.whichDay == terraformingDay) state.whichAct = 3;
  // Past this line it is the storm day with another act still set. A step forward also swaps the
  // room, as from colAHallF to colAHallF_act2, while a step back changes the act alone.
  if (state.whichDay != stormDay || state.whichAct == stormAct) return;
  state.whichAct = stormAct;
  for (const auto& [before, after] : secondActRooms)
    if (by > 0 && game.room() == before) game.goTo(after);
}

void objDebug::drawOverlayEnd(Draw& draw) {
  if (!state.debugMode && !showsInputLine()) return;
  draw.font = font_debug;
  draw.blend = rt::Blend::normal;
  draw.alpha = 1;
  if (state.debugMode) {
    drawPanels(draw);
    drawVitals(draw);
  }
  if (showsInputLine()) {
    const Vec place{64, state.mainHH - 120.0};
    draw.colour = rt::black;
    draw.text(inputLine(), place + Vec{2, 2});
    draw.colour = debugInk::cyan;
    draw.text(inputLine(), place);
  }
  draw.colour = rt::white;
}

void objDebug::drawPanels(Draw& draw) {
  // A panel that would run off the foot of the screen goes over the empty half of the left column.
  Column spill{{452, 44}, 488};
  const auto drawColumn = [&](Column own, const std::vector<DebugPanel>& panels) {
    for (const DebugPanel& panel : panels) {
      // The column's own pen stays put when a panel spills, so a shorter one after it may still
      // fit. With mainHH at 1080 and the pen at 700, a height of 380 fits exactly and 381 spills.
      // Left and right share one spill column, whose pen runs on between them.
      Column& column = own.pen.y + panel.height() <= state.mainHH ? own : spill;
      column.pen.y = Debug_DrawBox(draw, panel, column.pen, column.width);
    }
  };
  const Inspector inspector(game);
  drawColumn({{32, 32}, 920}, inspector.leftColumn());
  drawColumn({{976, 32}, 620}, inspector.rightColumn());
}

// Stands clear of the right column, which ends at 976 + 620 = 1596, 24 pixels before this box.
void objDebug::drawVitals(Draw& draw) {
  const DebugPanel vitals{
      "RUNTIME",
      cGr,
      {Debug_Line("frame", world.frameNumber()), fmt::format("ms a frame: {:.1f}", frameMilliseconds_),
       Debug_Line("instances", world.all<rt::Instance>().size()),
       Debug_Line("world draws", game.host.picture.world.size())}};
  Debug_DrawBox(draw, vitals, {1620, 32}, 268);
}

}  // namespace vq
