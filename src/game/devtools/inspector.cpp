/*
 * Turns the running game's state into titled lists of text lines, in two columns, for someone else
 * to draw. Each panel method reads the shared state, the world's objects or the mixer afresh and
 * changes none of them, so a panel is a snapshot of the moment it was asked for. Absence is
 * signalled by a panel without lines, which withoutEmpty() removes before a column is returned.
 * Panels that should stay visible when there is nothing to tell put in a placeholder line instead.
 */
#include "game/devtools/inspector.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

#include "game/control/controller.h"
#include "game/dialogue/scan_item.h"
#include "game/dialogue/text_box.h"
#include "game/dialogue/trigger.h"
#include "game/player/player.h"
#include "game/player/switch.h"
#include "game/story/ai_story.h"
#include "game/story/loader.h"
#include "game/terminal/key_entry.h"

namespace vq {
namespace {

using namespace debugInk;

// Appends, so lines gathered in several goes keep the order of the calls.
void Debug_Add(DebugPanel& panel, std::initializer_list<std::string> lines) {
  panel.lines.insert(panel.lines.end(), lines);
}

// Takes the list by value and thins out that copy; the panels that remain keep their order. Only
// the lines count, so a panel with a title and no lines goes as well.
std::vector<DebugPanel> withoutEmpty(std::vector<DebugPanel> panels) {
  std::erase_if(panels, [](const DebugPanel& panel) { return panel.lines.empty(); });
  return panels;
}

// The dash tells an answer without an emote from one whose emote has the number 0.
std::string emoteOf(const Answer& answer) { return answer.emote ? debugText(*answer.emote) : "-"; }

}  // namespace

// The order in the braces is the order in which the panels are handed on, here and in
// rightColumn().
std::vector<DebugPanel> Inspector::leftColumn() const {
  return withoutEmpty({display(), globals(), story(), saving(), textBox()});
}

std::vector<DebugPanel> Inspector::rightColumn() const {
  return withoutEmpty({input(), audio(), player(), missions(), keyboard(), holoPuzzle(), storyScenes(),
                       controller(), hallTrigger()});
}

// One row of a panel to a line.
// clang-format off

DebugPanel Inspector::display() const {
  // The canvas is the size drawn to, mainWW the width the state holds; their quotient is the
  // scale. One side is cast to double to keep the fraction: 1920 over 1280 shows 1.5, where whole
  // numbers would give 1.
  const rt::Size canvas = game.host.picture.canvas;
  return {"DISPLAY / ROOM", red, {
    Debug_Line("mainWW/HH", rt::Size{state.mainWW, state.mainHH}),
    Debug_Line("GUI W/H", canvas),
    Debug_Line("scale", static_cast<double>(canvas.width) / state.mainWW),
    Debug_Line("winMode", game.options.winMode),
    Debug_Line("winWW/HH", rt::Size{game.options.winWW, game.options.winHH}),
    Debug_Line("room", nameOf(game.room())),
    Debug_Line("Xview/Yview", world.camera.position)}};
}

// cc_control is worked out by a call, while the other lines show stored fields.
DebugPanel Inspector::globals() const {
  return {"GLOBAL STATE", rt::white, {
    Debug_Line("global.guiOn", state.guiOn),
    Debug_Line("global.hideAI", state.hideAI),
    Debug_Line("global.cc_control", state.cc_control()),
    Debug_Line("global.terminal", state.terminal),
    Debug_Line("global.textBox", state.textBox),
    Debug_Line("global.answerBox", state.answerBox),
    Debug_Line("global.canPause", state.canPause),
    Debug_Line("global.pauseTimeout", state.pauseTimeout),
    Debug_Line("global.debugMode", state.debugMode),
    Debug_Line("global.helpMe", state.helpMe)}};
}

DebugPanel Inspector::story() const {
  return {"STORY / DATE STATE", darkGreen, {
    Debug_Line("whichDay", state.whichDay),
    Debug_Line("dayTime", state.dayTime),
    Debug_Line("currentArea", state.currentArea),
    Debug_Line("whichAct", state.whichAct),
    Debug_Line("bodyCount", state.bodyCount),
    Debug_Line("whoDate", state.whoDate),
    Debug_Line("whichEnd", state.whichEnd),
    Debug_Line("whichComplete", state.whichComplete),
    Debug_Line("whichMega1/2/3", state.whichMega1, state.whichMega2, state.whichMega3)}};
}

// Each saved place shows its room twice, as a position and as a name. The name goes through
// Debug_RoomNameSafe, so a room that cannot be found by name still gives a readable line.
DebugPanel Inspector::saving() const {
  return {"SAVE / LOAD", yellow, {
    Debug_Line("checkPoint / checkSave", state.checkPoint, state.checkSave),
    Debug_Line("nowLoading / nowSaving", state.nowLoading, state.nowSaving),
    Debug_Line("gameSaved / gameLoaded", state.gameSaved, state.gameLoaded),
    Debug_Line("showSaveUI / showLoadUI", state.showSaveUI, state.showLoadUI),
    Debug_Line("whichCheck", positionOf(state.whichCheck.room), Debug_RoomNameSafe(state.whichCheck.room)),
    Debug_Line("whereCheckX/Y", state.whichCheck.point),
    Debug_Line("whichMis", positionOf(state.whichMis.room), Debug_RoomNameSafe(state.whichMis.room)),
    Debug_Line("whereMisX/Y", state.whichMis.point)}};
}

DebugPanel Inspector::textBox() const {
  const auto* box = world.find<objTextBox>();
  // An empty panel means no text box exists, and leftColumn() then leaves it out.
  if (!box) return {};
  const Talker* talker = box->curObj();
  // These six lines need only the box itself, so they can be shown even when nobody is talking.
  // The talker's address tells apart two talkers of the same class.
  DebugPanel panel{"TEXTBOX", magenta, {
    Debug_Line("curObj", talker ? fmt::format("{}", fmt::ptr(talker)) : "<none>"),
    Debug_Line("boxVisible", box->alpha),
    Debug_Line("pgTurned", box->turn_.running()),
    Debug_Line("xPressed", box->latch_.running()),
    Debug_Line("typeComplete", box->pageComplete()),
    Debug_Line("latch", box->latch_)}};
  // Everything further down reads the talker or its current block, so this return has to stay
  // ahead of it.
  if (!talker) return panel;

  const Block& block = box->block();
  const auto& [square, triangle, circle] = block.answers;
  const Key key = talker->globSet;
  // Pages and blocks count from 1 here: index 0 of three pages reads "1 / 3". The block to loop to
  // stays an index from 0, so with four blocks it shows 3, which is the last one; it shows 0 when
  // looping is off.
  Debug_Add(panel, {
    Debug_Line("curObj object", objectName(*talker)),
    Debug_Line("Pages", box->pgCur + 1, block.pages.size()),
    Debug_Line("Blocks", box->blkCur + 1, box->blocks_.size()),
    Debug_Line("askMe", block.asks()),
    Debug_Line("ans1/2/3", square.text, triangle.text, circle.text),
    Debug_Line("allowLoop / blkToLoop", box->allowLoop_, box->allowLoop_ ? box->blocks_.size() - 1 : 0),
    Debug_Line("typed_letters", box->typed_letters, box->length_),
    Debug_Line("typed_skip", box->typed_skip),
    Debug_Line("trackAns", talker->trackAns),
    Debug_Line("emoteSq/Tri/Cir", emoteOf(square), emoteOf(triangle), emoteOf(circle)),
    Debug_Line("globSet", key.name()),
    Debug_Line(key.isTrigger() ? "triggerCheck" : "itemCheck", Debug_MapValue(game.progress, key))});
  // Only scan items have these two settings; for any other talker the cast gives null and the
  // panel ends here.
  if (const auto* item = dynamic_cast<const objScanItem*>(talker))
    Debug_Add(panel, {
      Debug_Line("lookAgain", item->settings_.lookAgain),
      Debug_Line("lookedOnce", game.progress.touched(key))});
  return panel;
}

DebugPanel Inspector::input() const {
  return {"INPUT", red, {
    Debug_Line("whichPad", state.whichPad),
    Debug_Line("forceInputOR", state.forceInputOR),
    Debug_Line("forceInput", state.forceInput),
    Debug_Line("gameInput", state.gameInput),
    Debug_Line("forceMobileUI", state.forceMobileUI),
    Debug_Line("ui", state.ui),
    Debug_Line("gpOn", state.gpOn),
    Debug_Line("xPressed", state.xPressed),
    Debug_Line("scanPressed", state.scanPressed),
    Debug_Line("scanCount", state.scanCount),
    Debug_Line("gamepad", game.pad().connected ? game.pad().description : "<none>")}};
}

DebugPanel Inspector::audio() const {
  DebugPanel panel{"AUDIO", cyan, {
    Debug_Line("masterVol", game.options.masterVol),
    Debug_Line("musicVol", game.options.musicVol),
    Debug_Line("SFXvol", game.options.SFXvol)}};
  // The gain is asked for only while the first music entry is playing; otherwise the line is
  // missing rather than zero.
  if (const Sound music = state.currentMusic[0]; game.mixer.playing(music))
    Debug_Add(panel, {Debug_Line("currentMusic gain", game.mixer.gain(music))});
  if (const auto* loader = world.find<objAudMissCTRL>()) {
    // The names bind by position, so they rely on swap_ holding the groups to load before those to
    // unload.
    const auto& [load, unload] = loader->swap_;
    const auto listed = [](const std::vector<SoundGroup>& groups) {
      std::vector<int> numbers;
      for (const SoundGroup group : groups) numbers.push_back(number(group));
      // Groups 3 and 7 read "[3, 7]", and an empty list reads "[]", so the line is there in either
      // case.
      return fmt::format("[{}]", fmt::join(numbers, ", "));
    };
    const auto loaded = [this](SoundGroup group) { return game.mixer.groupLoaded(number(group)); };
    // Both lines of progress count what is finished. For unloading that is the total less the
    // groups still loaded: with three to unload and one still in memory, 3 - 1 gives "2 / 3".
    Debug_Add(panel, {
      Debug_Line("load / unload", listed(load), listed(unload)),
      Debug_Line("phase", loader->phase_),
      Debug_Line("unload progress", std::ssize(unload) - std::ranges::count_if(unload, loaded), unload.size()),
      Debug_Line("load progress", std::ranges::count_if(load, loaded), load.size())});
  }
  return panel;
}

DebugPanel Inspector::player() const {
  const std::vector<objPlayer*> players = world.all<objPlayer>();
  // The placeholder line keeps this panel in its column, so a missing player is stated and not
  // just left out.
  if (players.empty()) return {"PLAYER", green, {"NO PLAYER"}};
  DebugPanel panel{"PLAYER", green, {}};
  // Every player adds a full set of nine lines, so a duplicate shows up as a second set and a
  // count of 2. The lines taken from the state are the same in each set.
  for (const objPlayer* each : players)
    Debug_Add(panel, {
      Debug_Line("instance count", players.size()),
      Debug_Line("global.currentX/Y", state.returnPoint.point),
      Debug_Line("x/y", each->position),
      Debug_Line("scale.x", each->scale.x),
      Debug_Line("playerState", state.playerState),
      Debug_Line("scan", each->pose_ == objPlayer::Pose::scanning),
      Debug_Line("global.scanning", state.scanning),
      Debug_Line("global.scanVal", state.scanVal),
      Debug_Line("moveCount", each->moveCount_)});
  return panel;
}

DebugPanel Inspector::keyboard() const {
  const auto* entry = world.find<objTermKeyEntry>();
  if (!entry) return {};
  DebugPanel panel{"TERMINAL KEYBOARD", orange, {}};
  // The entry can exist without a highlighted key, so the cursor lines are added only when there
  // is one.
  if (const auto* cursor = world.find<objTermKeyHilight>())
    Debug_Add(panel, {
      Debug_Line("cursorX/Y", cursor->key().column, cursor->key().row),
      Debug_Line("keyID", cursor->key().code)});
  // Without an asker_ there is no password to compare with, and inputAnswer stays blank.
  Debug_Add(panel, {
    Debug_Line("playerInput", entry->playerInput()),
    Debug_Line("listening", entry->listening()),
    Debug_Line("inputAnswer", entry->asker_ ? entry->asker_->password() : ""),
    Debug_Line("inputAmount / inputMax", entry->playerInput().size(), entry->inputMax())});
  return panel;
}

DebugPanel Inspector::storyScenes() const {
  DebugPanel panel{"STORY TITLE", darkGreen, {}};
  // Each scene adds three lines; with no scene the panel stays empty and is dropped.
  for (const objAIStory* scene : world.all<objAIStory>())
    Debug_Add(panel, {
      Debug_Line("globSet", scene->globSet.name()),
      Debug_Line("itemCheck", Debug_MapValue(game.progress, scene->globSet)),
      Debug_Line("goNow", scene->goNow)});
  return panel;
}

// clang-format on

DebugPanel Inspector::missions() const {
  // Indexed by MissionState, so the words must follow the order of its values. The first is blank
  // because the loop skips missions that have not started.
  constexpr std::string_view words[] = {"", "active", "ready to sync", "synced", "done"};
  DebugPanel panel{"MISSIONS", yellow, {}};
  // The rows stop before Site::rift, so the rift's mission is not listed. A line gives the site's
  // number first and then the column.
  for (int row = 0; row < static_cast<int>(Site::rift); ++row)
    for (int column = 0; column < missionColumns; ++column) {
      const Mission mission{static_cast<Site>(row), column};
      if (const MissionState now = state.missions[mission]; now != MissionState::notStarted)
        panel.lines.push_back(fmt::format("missions[{},{}] = {}; missionItems={}", row, column,
                                          words[indexOf(now)], state.missionItems[mission]));
    }
  // Keeps the panel on view when the loop found nothing, as withoutEmpty() would otherwise remove
  // it.
  if (panel.lines.empty()) panel.lines = {"<no active mission states>"};
  return panel;
}

DebugPanel Inspector::holoPuzzle() const {
  // These keys are only of interest in the puzzle's own room; everywhere else the empty panel is
  // dropped.
  if (game.room() != "caves3greenLeft"_room) return {};
  constexpr std::pair<char, Key> tables[] = {
      {'A', "cav3_holoTableA"_key}, {'B', "cav3_holoTableB"_key}, {'C', "cav3_holoTableC"_key}};
  const auto row = [this](std::string_view label, Key key) {
    return Debug_Line(label, Debug_MapValue(game.progress, key));
  };
  DebugPanel panel{"HOLO PUZZLE", blue, {}};
  for (const auto& [letter, key] : tables) Debug_Add(panel, {row(fmt::format("holo {}", letter), key)});
  Debug_Add(panel, {row("holoDone", "cav3_holoDone"_key), row("cutHolo", "cav3_cutHolo"_key)});
  // A switch belongs to a table when their keys are equal. The loop goes by table first, so the
  // tint lines come out as A, B, C whatever order the world lists the switches in.
  for (const auto& [letter, key] : tables)
    for (const objParSwitch* table : world.all<objParSwitch>())
      if (table->globSet == key)
        Debug_Add(panel, {Debug_Line(fmt::format("Holo {} gg", letter), table->tint.green)});
  return panel;
}

DebugPanel Inspector::controller() const {
  const auto* main = world.find<objCTRL>();
  if (!main) return {};
  // The colour carries the state of the timer: red while it runs, dark green otherwise.
  return {"OBJCTRL",
          main->endPauseHold.running() ? red : darkGreen,
          {Debug_Line("endPauseHold", main->endPauseHold)}};
}

DebugPanel Inspector::hallTrigger() const {
  DebugPanel panel{"objTrigColAhallF", orange, {}};
  // Triggers of this class are told apart by name, and each one that matches adds its own pair of
  // lines.
  for (const objTriggerVert1* each : world.all<objTriggerVert1>())
    if (each->name == objTrigColAhallF)
      Debug_Add(panel, {Debug_Line("gates", each->gates_), Debug_Line("fired", each->fired_)});
  return panel;
}

}  // namespace vq
