/*
 * Offers a menu that jumps straight to a chosen mission or date. The rows table gives each entry a
 * day, a time, a mission and a landing place; step() moves the selection and starts the launch,
 * and drawOverlayEnd() paints the same table. A launch rewrites the story state first and then
 * goes to the loading room, so that the state is already in place when that room takes over.
 * Whether the menu is open lives in the shared state, while the selection and the stick's delay
 * belong to the object.
 */
#include "game/devtools/launcher.h"

#include <cmath>
#include <optional>

#include "game/core/depths.h"
#include "game/devtools/debug_tools.h"
#include "game/player/player.h"
#include "game/story/missions.h"
#include "game/ui/menu_controller.h"

namespace vq {
namespace {

// Each row must have a mission, a place or both, because start() reads the mission whenever no
// place is given.
struct Row {
  std::string_view group;
  std::string_view label;
  int day;
  DayTime time;
  /// In the daytime the mission to fly; at night the one whose partner is waiting.
  std::optional<Mission> mission;
  std::optional<Destination> place = {};  ///< Unset: where the mission lands.

  Destination start(const Game& game) const {
    return place ? *place : game.content.missions.at(*mission).start;
  }
};

// The label follows from the mission's column, so column 1 reads "Mission 2"; there are labels for
// columns 0 to 2 only.
constexpr Row flight(std::string_view group, Mission mission, int day,
                     std::optional<Destination> place = {}) {
  constexpr std::string_view labels[] = {"Mission 1", "Mission 2", "Mission 3"};
  return {group, labels[mission.column], day, DayTime::mission, mission, place};
}

constexpr std::string_view special = "SPECIAL";

constexpr Row firstDate(std::string_view label, Site site, int day) {
  return {special, label, day, DayTime::night, Mission{site}, Destination{"colAHallF"_room, {195, 145}}};
}

// Rows of one group must stay together, since a heading is drawn wherever the group differs from
// the row above.
constexpr Row rows[] = {
    flight("COMMS RELAY", {Site::comms, 0}, 1),
    flight("COMMS RELAY", {Site::comms, 1}, 6),
    flight("COMMS RELAY", {Site::comms, 2}, 11),
    flight("CAVES", {Site::mines, 0}, 2),
    flight("CAVES", {Site::mines, 1}, 7),
    flight("CAVES", {Site::mines, 2}, 12),
    flight("COLONY B", {Site::colonyB, 0}, 3),
    flight("COLONY B", {Site::colonyB, 1}, 8),
    flight("COLONY B", {Site::colonyB, 2}, 13),
    flight("AGRO-DOMES", {Site::domes, 0}, 4),
    flight("AGRO-DOMES", {Site::domes, 1}, 9),
    flight("AGRO-DOMES", {Site::domes, 2}, 14),
    flight("TERRAFORMING FIELDS", {Site::terraforming}, terraformingDay),
    flight("THE RIFT", {Site::rift}, 15, Destination{"riftMain"_room, {80, 388}}),
    {special, "Colony A (day 1)", 1, DayTime::mission, {}, Destination{"colAMission"_room, {216, 91}}},
    firstDate("Radove date 1", Site::comms, 1),
    firstDate("Vozi date 1", Site::mines, 2),
    firstDate("Rizodu date 1", Site::domes, 3),
    firstDate("Vovera date 1", Site::colonyB, 4),
};
constexpr int rowCount = std::ssize(rows);

constexpr int inputDelayMax = 8;
constexpr double stickThreshold = 0.5;

constexpr double drawX = 80;
constexpr double drawY = 60;
constexpr double lineH = 32;
constexpr double groupGap = 14;
constexpr double panelWidth = 520;
constexpr double padding = 24;

/// The act that the story has reached by a day's mission. The last act begins only on the way home from
/// the rift, and a save of any other act would be refused.
int actOfMission(int day) {
  // The late days are tested first: a day past both limits would otherwise be given stormAct.
  if (day > terraformingDay) return lastAct - 1;
  return day >= stormDay ? stormAct : 1;
}

void setMissions(State& state, const Row& row) {
  // A flight marks only its own mission and leaves the others as they were. It can read the
  // mission unchecked because flight() sets one in each row.
  if (row.group != special) {
    state.missions[*row.mission] = MissionState::underWay;
    return;
  }
  // The special rows start from a clean slate at home. The Colony A row has no mission and stops
  // there; a date's row also marks its mission as synced.
  state.missions = {};
  state.currentArea = Area::home;
  if (!row.mission) return;
  state.missions[*row.mission] = MissionState::synced;
  state.aiStatus = AiStatus::busy;
}

}  // namespace

objDebugMissionSelect::objDebugMissionSelect(Game& owner) : Object(owner) { depth = depths::debug; }

void objDebugMissionSelect::step() {
  const rt::Input& input = game.input;
  const rt::Pad& pad = game.pad();
  // This guards only the M key. A menu that is already open goes on taking input.
  const bool free = !state.guiOn && state.terminal == Terminal::closed && state.textBox == TextBox::none;
  if (free && input[rt::keyOf('M')].pressed) state.debugMissionMenuOpen = !state.debugMissionMenuOpen;
  if (!state.debugMissionMenuOpen) return;

  // Called once and up front, because the call also counts down the delay; inside the conditions
  // below it could be skipped.
  const int stick = stickStep();
  const bool up = upKey.pressed(input) || pad[rt::PadButton::up].pressed || stick < 0;
  const bool down = downKey.pressed(input) || pad[rt::PadButton::down].pressed || stick > 0;
  // Adding rowCount keeps the sum from going negative: up from row 0 of 19 gives 18. Up and down
  // together cancel out.
  selectedIndex = (selectedIndex + down - up + rowCount) % rowCount;

  if (input[menuKey].pressed || input[xKey].pressed || pad[state.xButton].pressed)
    LaunchDebugMission(selectedIndex);
  else if (input[cancelKey].pressed || pad[state.crButton].pressed)
    remove();
}

// A held stick moves the selection on the first call and then on every eighth, as the delay falls
// from 8 to 0. A tilt of exactly 0.5 still counts as rest.
int objDebugMissionSelect::stickStep() {
  if (inputDelay > 0) --inputDelay;
  const double tilt = game.pad().axis(rt::PadAxis::vertical);
  if (inputDelay > 0 || std::abs(tilt) <= stickThreshold) return 0;
  inputDelay = inputDelayMax;
  return tilt < 0 ? -1 : 1;
}

void objDebugMissionSelect::LaunchDebugMission(int index) {
  if (index < 0 || index >= rowCount) return;
  const Row& row = rows[index];
  const Destination start = row.start(game);
  // The room is checked before anything is written, so a refused launch leaves the state as it
  // was.
  if (!game.content.rooms.has(start.room))
    return game.log("DEBUG MISSION SELECT: this version has no room {}", nameOf(start.room));

  setMissions(state, row);
  state.whichDay = row.day;
  state.whichAct = actOfMission(row.day);
  state.dayTime = row.time;
  state.whichMis = start;
  // Or the loader would resume the saved game's checkpoint, on this row's day.
  state.gameLoaded = GameLoaded::nothing;
  game.log("DEBUG MISSION SELECT: launching {} {}; day={}; room={}; spawn={}/{}", row.group, row.label,
           row.day, nameOf(start.room), start.point.x, start.point.y);

  game.ensure<objPlayer>().placeAt(start.point);
  if (game.room() == "titleNew"_room) UI_HideAllMenus(game);
  game.mixer.stopAll();
  game.goTo("loadMission"_room);
}

void objDebugMissionSelect::drawOverlayEnd(Draw& draw) {
  if (!state.debugMissionMenuOpen) return;
  const double foot = draw.visibleArea().bottom() - 16;
  const auto write = [&](std::string_view text, double y, Colour colour) {
    draw.colour = colour;
    draw.text(text, {drawX, y});
  };
  draw.colour = rt::black;
  draw.alpha = 0.75;
  draw.rect(Rect::between({drawX - padding, drawY - padding}, {drawX + panelWidth, foot}));
  draw.alpha = 1;
  draw.font = font_debug;
  write("DEBUG MISSION SELECT", drawY, rt::white);

  double y = drawY + 2 * padding;
  for (int index = 0; index < rowCount; ++index, y += lineH) {
    const Row& row = rows[index];
    // Testing index 0 first keeps the lookup of the previous row inside the table. The first
    // heading stands at 108 and its rows at 140, 172 and 204; the next heading follows at 236 + 14
    // = 250.
    if (index == 0 || row.group != rows[index - 1].group) {
      if (index > 0) y += groupGap;
      write(row.group, y, cGr);
      y += lineH;
    }
    const bool selected = index == selectedIndex;
    // Grey marks the rows that LaunchDebugMission() would refuse, by the same test of the room.
    write(fmt::format("{}{}   [Day {}]", selected ? "> " : "  ", row.label, row.day), y,
          game.content.rooms.has(row.start(game).room) ? rt::white : cGr);
    if (selected) draw.outline(Rect::between({drawX - 8, y - 5}, {drawX + panelWidth - padding, y + 25}), 2);
  }
  write("UP/DOWN: Select   ENTER/A: Launch   ESC/B: Close", foot - lineH, cGr);
}

}  // namespace vq
