/*
 * Builds the state that the story would have at a chosen day and time, then sends the game to a
 * room in it. The room's registered occasion fills in the day and time that the situation leaves
 * open, and the calendar fills in the missions: those of earlier days count as dated, and the
 * day's own follows from the time. Only missions up to that day are written, so sendTo relies on a
 * fresh game for the later ones.
 */
#include "rehearsal/occasion.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/player/player.h"
#include "game/presentation/fog.h"
#include "game/story/missions.h"
#include "game/text/language.h"
#include "runtime/error.h"

namespace rehearsal {
namespace {

using namespace vq;
using enum DayTime;

/// One order in which the story can be played: the mission of each day from the first.
constexpr std::optional<Mission> calendar[] = {{{Site::comms, 0}},
                                               {{Site::mines, 0}},
                                               {{Site::colonyB, 0}},
                                               {{Site::domes, 0}},
                                               {},
                                               {{Site::comms, 1}},
                                               {{Site::mines, 1}},
                                               {{Site::colonyB, 1}},
                                               {{Site::domes, 1}},
                                               {{Site::terraforming, 0}},
                                               {{Site::comms, 2}},
                                               {{Site::mines, 2}},
                                               {{Site::domes, 2}},
                                               {{Site::colonyB, 2}},
                                               {},
                                               {{Site::rift, 0}}};

constexpr Moment lastReturn{lastDay, back};

/// When the story meets the room, as its registration says.
const Occasion& occasionOf(const Content& content, Room room) {
  const std::optional<Occasion>& occasion = content.rooms[room].occasion;
  if (!occasion) throw rt::FatalError(fmt::format("nothing says when the story meets {}", nameOf(room)));
  return *occasion;
}

// Day 1 is the first entry, so day 3 reads calendar[2], which is colonyB. Days before 1 have no
// mission, nor have days 5 and 15. The table ends at day 16, which a caller must not pass.
std::optional<Mission> missionOn(int day) { return day >= 1 ? calendar[day - 1] : std::nullopt; }

/// The parts of a day that are spent at the base.
std::vector<DayTime> timesAtHome(int day) {
  if (day == prologueDay) return {mission};
  if (day == 0) return {evening};
  if (day == stormDay) return {waking, evening, night, afterDate};
  if (day == shipDay) return {waking, morning, evening, night, afterDate};
  if (day == lastDay) return {waking, morning, back, evening};
  return {waking, morning, back, evening, night, afterDate};
}

// The last return is tested first, because it starts an act partway through a day, while the other
// acts change from one day to the next. Earlier on lastDay the act still follows from the day
// alone.
int actAt(Moment moment) {
  if (moment >= lastReturn) return lastAct;
  return moment.day < 1 ? 0 : moment.day < stormDay ? 1 : moment.day <= terraformingDay ? 2 : 3;
}

// Relies on DayTime being declared in the order of the day.
MissionState stateAt(DayTime time) {
  if (time < mission) return MissionState::notStarted;
  if (time == mission) return MissionState::underWay;
  if (time == back) return MissionState::broughtHome;
  return time < afterDate ? MissionState::synced : MissionState::dated;
}

void setStory(const Game& game, State& state, Room room, const Situation& situation) {
  const Occasion& occasion = occasionOf(game.content, room);
  state.whichDay = situation.day.value_or(occasion.day);
  state.dayTime = situation.time.value_or(occasion.time);
  state.whichAct = actAt({state.whichDay, state.dayTime});
  // On day 3 this marks the missions of days 1 and 2 as dated. A day without a mission is passed
  // over.
  for (int day = 1; day < state.whichDay; ++day)
    if (const auto past = missionOn(day)) state.missions[*past] = MissionState::dated;

  // A mission from the situation replaces the calendar's for this day only; the earlier days keep
  // theirs.
  if (const auto today = situation.mission ? situation.mission : missionOn(state.whichDay)) {
    state.missions[*today] = stateAt(state.dayTime);
    state.lastMission = today->site;
    if (state.dayTime == mission && today->site != Site::rift) {
      state.currentArea = areaOf(today->site);
      state.returnPoint = state.whichMis = game.content.missions.at(*today).start;
    }
    // The cast relies on Site and Partner sharing their numbers up to domes.
    if (today->site <= Site::domes) state.whoDate = static_cast<Partner>(today->site);
  }
  // Comes last, so that a partner from the situation wins over the one that goes with the site.
  state.whoDate = situation.partner.value_or(state.whoDate);
}

}  // namespace

// Averages the centres of the free cells; column 2 of row 0, for one, counts as (20, 4). The
// average can itself land in a wall, as in a room shaped like a ring, so the free place nearest to
// it is taken.
Vec standingPlace(const rt::PlanInfo& plan) {
  constexpr int cellSize = 8;
  rt::PathGrid grid(plan.size, cellSize);
  grid.blockWalls(plan);
  Vec sum;
  int free = 0;
  for (int row = 0; row < grid.rows(); ++row)
    for (int column = 0; column < grid.columns(); ++column)
      if (const Vec cell = Vec{column + 0.5, row + 0.5} * cellSize; !grid.blocked(cell)) {
        sum += cell;
        ++free;
      }
  // With no free cell at all, this divides by 1 instead of 0.
  const Vec middle = sum * (1.0 / std::max(free, 1));
  return grid.nearestFree(middle).value_or(middle);
}

std::vector<Moment> momentsOf(const Content& content, Room room) {
  const Occasion& occasion = occasionOf(content, room);
  std::vector<Moment> moments{{occasion.day, occasion.time}};
  // Both ends of the span count. The occasion's own moment already stands in front, so it is not
  // added twice.
  for (int day = occasion.from.day; day <= occasion.until.day; ++day)
    for (const DayTime time : timesAtHome(day))
      if (const Moment moment{day, time};
          moment >= occasion.from && moment <= occasion.until && moment != moments.front())
        moments.push_back(moment);
  return moments;
}

void sendTo(Game& game, Room room, const Situation& situation) {
  State& state = game.state;
  // Comes first, as it throws for a room without an occasion before anything in the game has
  // changed.
  setStory(game, state, room, situation);
  for (const auto& [key, value] : situation.keys) game.progress.set(key, value);
  state.language = situation.language;
  state.pauseReady = true;
  state.aiAlpha = 1;
  buildTexts(game);
  game.ensure<objFogBurn>();
  game.ensure<objFogDodge>();

  const rt::PlanInfo& plan = game.planOf(room);
  // A room without a floor is entered without a player or a position.
  if (plan.floor.empty()) return game.goTo(room);
  state.endScene();
  game.ensure<objPlayer>();
  const MissionDef* landing = game.content.missions.startingIn(room);
  // A place from the situation wins, then the start of a mission that begins in this room, then
  // free floor.
  game.goTo({room, situation.at ? *situation.at : landing ? landing->start.point : standingPlace(plan)});
}

}  // namespace rehearsal
