/*
 * Runs the shuttle's map: a cursor that steps between markers, and a picture with a label for the
 * marked cell. Each step the cursor works out the cell's offer and writes its destination to
 * state.whichMis, then reads movement, confirm and back. A confirmed or cancelled choice starts a
 * fade, and leave() then changes the room. The label's object finds the cursor in the world and
 * draws its current offer, so the two share no other link.
 */
#include "game/world/home/mission_map.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/dialogue/named_triggers.h"
#include "game/dialogue/panels.h"
#include "game/player/glyphs.h"
#include "game/presentation/props.h"
#include "game/presentation/sound/helpers.h"
#include "game/story/missions.h"
#include "game/ui/corner_buttons.h"

namespace vq {
namespace {

constexpr MapCell domes{-1, 0, {67, 80}, Site::domes};
constexpr MapCell home{0, 0, {141, 60}, {}};
constexpr MapCell comms{1, 0, {264, 34}, Site::comms};
constexpr MapCell fields{-1, 1, {87, 133}, Site::terraforming};
constexpr MapCell mines{0, 1, {176, 102}, Site::mines};
constexpr MapCell rift{1, 1, {224, 109}, Site::rift};
// The marker stays put but the column varies: on the last day the rift takes column 1, and colony
// B moves to 2 so that a push to the right still reaches it.
constexpr MapCell colonyB(int column) { return {column, 1, {268, 130}, Site::colonyB}; }

// The cursor keeps a pointer into these arrays and compares cells by address, so they must outlive
// it and must not be copied.
constexpr MapCell everyDay[] = {domes, home, comms, fields, mines, colonyB(1)};
constexpr MapCell onTheLastDay[] = {domes, home, comms, fields, mines, rift, colonyB(2)};

constexpr MapOffer closed{"txt_mis_inaccess"_txt};

/// How far from a marker the pointer still picks it, along either axis.
constexpr double reach = 48;

// Rows follow the order of Site's values and columns are mission columns. The last two sites have
// a single mission, so their other labels stay empty.
constexpr TextName departureLabels[siteCount][missionColumns] = {
    {"txt_mis_comm1"_txt, "txt_mis_comm2"_txt, "txt_mis_comm3"_txt},
    {"txt_mis_cav1"_txt, "txt_mis_cav2"_txt, "txt_mis_cav3"_txt},
    {"txt_mis_clb1"_txt, "txt_mis_clb2"_txt, "txt_mis_clb3"_txt},
    {"txt_mis_agr1"_txt, "txt_mis_agr2"_txt, "txt_mis_agr3"_txt},
    {"txt_mis_ter"_txt},
    {"txt_mis_rft"_txt}};

// The order of the tests sets the rules. On terraformingDay only that site and the rift pass, and
// mapCells() lists the rift on the last day alone. Comms comes before the last line, so it is open
// on the first day and in demo mode too. Colony B is held back from the day after terraformingDay
// until two days before shipDay, and opens again on the day before it.
bool isOpen(Site site, const State& state) {
  const int day = state.whichDay;
  if (site == Site::rift) return true;
  if (site == Site::terraforming) return day == terraformingDay;
  if (day == terraformingDay || day == lastDay) return false;
  if (site == Site::comms) return true;
  // Colony B is the last mission of the third act.
  const bool heldBack = site == Site::colonyB && day > terraformingDay && day < shipDay - 1;
  return !state.demoMode && day != firstDay && !heldBack;
}

void stopPlaying(Game& game, std::size_t layers) {
  for (std::size_t layer = 0; layer < layers; ++layer) {
    game.mixer.stop(game.state.currentMusic[layer]);
    game.mixer.stop(game.state.currentAmb[layer]);
  }
}

// Shared by the cursor and the label's object, so the glyph reacts to the same buttons that
// confirm. Taps are handled in confirmPressed().
bool confirmKeyPressed(const Game& game) {
  return (keysAllowed(game.state) && (game.input[menuKey].pressed || game.input[xKey].pressed)) ||
         (padAllowed(game.state) && game.pad()[game.state.xButton].pressed);
}

}  // namespace

Area MapCell::area() const { return site ? areaOf(*site) : Area::home; }

std::span<const MapCell> mapCells(int day) {
  if (day == lastDay) return onTheLastDay;
  return everyDay;
}

// The first case that fits wins. A mission under way is tested before the current area, so it can
// be pressed even there. Away from home, what remains is closed: standing at the mines, a comms
// mission that is not under way cannot be chosen, and the way leads through home. At home, a
// mission already started but no longer under way shows as done.
MapOffer offerOf(const MapCell& cell, const State& state) {
  const bool atHome = state.currentArea == Area::home;
  if (!cell.site) return {atHome ? "txt_mis_cla2"_txt : "txt_mis_cla1"_txt, true, true};
  if (!isOpen(*cell.site, state)) return closed;

  const Mission mission = missionAt(*cell.site, state.whichAct);
  const bool fresh = state.missions[mission] == MissionState::notStarted;
  if (state.underWay(mission)) return {"txt_mis_O"_txt, true, true};
  if (state.currentArea == cell.area()) return {"txt_mis_O"_txt, false, fresh};
  if (!atHome) return closed;
  if (!fresh) return {"txt_mis_done"_txt};
  return {departureLabels[indexOf(mission.site)][mission.column], true, true};
}

void objMissionCursor::create() {
  const auto cells = mapCells(state.whichDay);
  const auto here = std::ranges::find(cells, state.currentArea, &MapCell::area);
  // If no marker matches the current area, the cursor starts on the last one, colony B.
  cell_ = here == cells.end() ? &cells.back() : &*here;
  sprite = "sprMissionCursor"_spr;
  frameRate = perTick(0.3);
  depth = -10;
  // Noting the pointer now keeps one that is merely resting on the map from pulling the cursor
  // away at the first step.
  lastPointer_ = game.input.pointer().position;
  applyCellRules();

  if (state.whichDay == lastDay) game.spawnAt<objDust1>({224, 108});
  stopPlaying(game, state.currentMusic.size());
  // Catches whatever has begun in the first layer during those ticks.
  after(15_ticks, [this] { stopPlaying(game, 1); });
  if (!game.build.console()) game.ensure<obj_ui_missionBackButton>([this] { tappedBackButton_ = true; });
}

// Runs at creation and at the start of each step, so offer_, chosen_ and whichMis describe the
// cell as it was before that step's movement. A closed marker leaves whichMis and chosen_ at their
// former values; its offer cannot be pressed.
void objMissionCursor::applyCellRules() {
  position = cell_->marker;
  const bool open = cell_->site && isOpen(*cell_->site, state);
  // The prologue has no missions: an open marker goes on offering what the last one did.
  if (state.whichAct > 0 || !open) offer_ = offerOf(*cell_, state);
  if (!cell_->site) state.whichMis = shuttleBay;
  if (!open) return;
  chosen_ = missionAt(*cell_->site, state.whichAct);
  state.whichMis = game.content.missions.at(chosen_).start;
  // The shuttle does not fly to a mission whose rooms are still to come.
  if (offer_.canPress && !game.content.rooms.has(state.whichMis.room)) offer_ = closed;
}

void objMissionCursor::step() {
  applyCellRules();
  // offer_ still belongs to this cell. Comparing the two below stops a confirm in the same frame
  // as a move from acting on the new cell with the old cell's offer.
  const MapCell* before = cell_;
  // Read even while leaving, so that the stick's last position stays current. Movement is ignored
  // then, which keeps the chosen cell fixed until the room changes.
  const Push push = readDirections();
  if (!leave_.pending()) {
    followPointer();
    if (push.right) moveBy(1, 0);
    if (push.left) moveBy(-1, 0);
    if (push.up) moveBy(0, -1);
    if (push.down) moveBy(0, 1);
  }
  lastPointer_ = game.input.pointer().position;

  // Both are read before any early return, so a tap on the back button is used up in this step and
  // cannot fire later.
  const bool confirm = confirmPressed();
  const bool back = backPressed();
  if (steering()) return;
  if (back && !state.guiOn) game.log("OBJMISSIONCURSOR: BACK INPUT SHOULD HAVE BEEN PRESSED");
  if (anyFade(game)) return;
  if (confirm && offer_.canPress && cell_ == before)
    close(cell_->area() != state.currentArea);
  else if (back && !state.guiOn)
    close(false);
}

// Reports a direction only in the frame in which the stick passes 0.5: held at 0.7 to the right,
// it gives one push and then none until it has come back. It replaces the stored position, so it
// must be called once a step.
objMissionCursor::Push objMissionCursor::readStick() {
  const double x = game.pad().axis(rt::PadAxis::horizontal);
  const double y = game.pad().axis(rt::PadAxis::vertical);
  const auto tilted = [](double along) { return along > 0.5; };
  const Push now{tilted(x), tilted(-x), tilted(-y), tilted(y)};
  const Push was = std::exchange(stickHeld_, now);
  return {now.right && !was.right, now.left && !was.left, now.up && !was.up, now.down && !was.down};
}

objMissionCursor::Push objMissionCursor::readDirections() {
  const Push stick = readStick();
  const auto pushed = [this](KeyPair keys, rt::PadButton button, bool byStick) {
    return (keysAllowed(state) && keys.pressed(game.input)) ||
           (padAllowed(state) && (byStick || game.pad()[button].pressed));
  };
  return {pushed(rightKey, rt::PadButton::right, stick.right),
          pushed(leftKey, rt::PadButton::left, stick.left), pushed(upKey, rt::PadButton::up, stick.up),
          pushed(downKey, rt::PadButton::down, stick.down)};
}

void objMissionCursor::followPointer() {
  // Without the test for movement, a resting pointer would undo each move made by key or pad.
  if (game.build.console() || game.input.pointer().position == lastPointer_) return;
  const Vec point = world.toRoom(game.input.pointer().position);
  const auto distance = [point](const MapCell& cell) {
    return std::hypot(cell.marker.x - point.x, cell.marker.y - point.y);
  };
  const MapCell& nearest = *std::ranges::min_element(mapCells(state.whichDay), {}, distance);
  // The nearest marker is found by straight distance, but the limit is a square: a pointer 40 to
  // the right and 40 below is about 57 away and still picks it.
  if (std::abs(nearest.marker.x - point.x) <= reach && std::abs(nearest.marker.y - point.y) <= reach)
    moveTo(nearest);
}

// Only an exact neighbour counts, and where the grid has a gap the cursor stays. Down from comms
// leads to colony B on ordinary days and to the rift on the last.
void objMissionCursor::moveBy(int columns, int rows) {
  for (const MapCell& cell : mapCells(state.whichDay))
    if (cell.column == cell_->column + columns && cell.row == cell_->row + rows) return moveTo(cell);
}

void objMissionCursor::moveTo(const MapCell& cell) {
  // Tells cells apart by address, so the cell must come from mapCells(). Staying on the same one
  // makes no sound.
  if (&cell == cell_) return;
  cell_ = &cell;
  position = cell.marker;
  scr_keySound(game);
}

bool objMissionCursor::confirmPressed() {
  const bool tapsCount = keysAllowed(state) || state.forceInputOR == InputOverride::touch;
  const bool onCursor =
      CheckForTap(game) != Tap::none && bounds().contains(world.toRoom(game.input.pointer().position));
  // The tap counter is reached only for a tap on the cursor itself, so taps elsewhere do not count
  // towards it.
  return (tapsCount && onCursor && taps_.tap(game.host.milliseconds)) || confirmKeyPressed(game);
}

bool objMissionCursor::backPressed() {
  // The exchange comes first so that the flag is cleared on every call, whatever the keys say.
  return std::exchange(tappedBackButton_, false) || (keysAllowed(state) && game.input[cancelKey].pressed) ||
         (padAllowed(state) && game.pad()[state.crButton].pressed);
}

/// A thumb on the d-pad together with an arrow key is taken for a slip.
bool objMissionCursor::steering() const {
  using rt::PadButton;
  const rt::Pad& pad = game.pad();
  const bool arrow = std::ranges::any_of(std::array{upKey, rightKey, downKey, leftKey},
                                         [this](KeyPair keys) { return game.input[keys.first].pressed; });
  return (pad[PadButton::up].held || pad[PadButton::right].held || pad[PadButton::down].held) &&
         (pad[PadButton::left].held || arrow);
}

void objMissionCursor::close(bool fly) {
  // Must be set before the fade starts, since leave() reads it to tell a flight from a return.
  flying_ = fly;
  game.playEffect(fly ? "sndTermYes"_snd : "sndTermNo"_snd);
  leave_.start();
}

// Only a flight from home marks a mission as under way. The place to go is not passed along here:
// applyCellRules() has already put it in whichMis.
void objMissionCursor::leave() {
  if (!flying_) return game.goTo(state.returnPoint);
  const bool fromHome = state.currentArea == Area::home;
  if (fromHome) state.missions[chosen_] = MissionState::underWay;
  game.goTo({fromHome ? "cutShuttle1a"_room : "cutShuttle1"_room, {128, 90}});
}

/// Nothing has yet been set out for: the first morning's map says how to choose.
bool firstDeparture(const State& state) {
  using enum MissionState;
  // A mission in any of these four states means the player has flown before, and the instructions
  // are no longer drawn.
  return state.currentArea == Area::home && state.whichDay >= firstDay &&
         std::ranges::none_of(std::array{underWay, broughtHome, synced, dated},
                              [&state](MissionState begun) { return state.missionIn(begun).has_value(); });
}

void objMissionUI::create() {
  sprite = "sprMissionBG"_spr;
  depth = 10;
  state.hidePlayer = true;
  state.holds.take(Hold::menu, Span::rooms);
  // On the last day hideAI keeps the value it came with.
  if (state.whichDay < lastDay) state.hideAI = false;
  after(15_ticks, [this] { state.terminal = Terminal::open; });
}

void objMissionUI::step() {
  // Keeps the glyph in its pressed look for a few ticks, as the press itself lasts one frame.
  if (confirmKeyPressed(game)) pressed_.arm(4_ticks);
}

void objMissionUI::drawOverlay(Draw& draw) {
  const auto* cursor = world.find<objMissionCursor>();
  if (!cursor) return;
  const std::string label = game.texts[cursor->offer().label];
  // The font is set before the width is worked out, because the box has to fit the label in that
  // font.
  draw.font = state.diag_font;
  draw.alpha = 1;
  const double width = roomFor(draw, label, 22);
  // The label's trailing blank is its right margin.
  const Rect box{State::guiTL, state.guiBL - 56.0, width + 2.0, 56};
  drawPanel(draw, "sprPanel"_spr, box);
  draw.colour = cMain1;
  draw.text(label, {box.x + 7, box.centre().y}, {.vertical = rt::Align::centre});
  // Goes by usable, not canPress: a mission not yet begun in the current area shows the glyph
  // although confirming does nothing.
  if (cursor->offer().usable && !CheckIfInputIsTouch(game))
    drawGlyph(draw, state, entSpr, {box.right() + 62, box.centre().y}, pressed_.running());
  if (firstDeparture(state)) drawHowTo(draw, box);
}

void objMissionUI::drawHowTo(Draw& draw, Rect label) const {
  constexpr double width = 1240;
  constexpr int lineHeight = 48;
  const std::string words = game.texts.at("txt_mis_howTo"_txt, controlsColumn(game));
  // Counted with the same wrap width as the text below, or the box would not fit. Three lines give
  // 3 * 48 + 16 = 160, and the box ends 12 above the label.
  const int lines = draw.lineCount(words, static_cast<int>(width - 28));
  const double height = lines * lineHeight + 16.0;
  const Rect box{label.x, label.y - 12 - height, width, height};
  drawPanel(draw, "sprPanel"_spr, box);
  draw.colour = cMain1;
  draw.text(words, {box.x + 14, box.y + 8},
            {.lineHeight = lineHeight, .wrapWidth = static_cast<int>(width - 28)});
}

}  // namespace vq
