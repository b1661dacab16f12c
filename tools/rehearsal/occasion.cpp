#include "rehearsal/occasion.h"

#include <fnmatch.h>

#include <algorithm>

#include "game/player/player.h"
#include "game/presentation/fog.h"
#include "game/story/missions.h"
#include "game/text/language.h"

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

struct Occasion {
  const char* rooms;  ///< An extended shell pattern, blind to case.
  int day;
  DayTime time = mission;
  /// The stretch of the story in which the player can walk in at other moments too.
  Moment from{day, time};
  Moment until = from;
};

constexpr Moment beginning{prologueDay, mission};
constexpr Moment lastMorning{lastDay, morning};
constexpr Moment lastReturn{lastDay, back};
constexpr Moment lastEvening{lastDay, evening};

/// The first that matches.
constexpr Occasion occasions[] = {
    {"?(cut)comms2*", 6},
    {"?(cut)comms3*", 11},
    {"comms*", 1},
    {"?(cut)cav?(e|es)2*", 7},
    {"?(cut)cav?(e|es)3*", 12},
    {"?(cut)cav*", 2},
    {"?(cut)colB2*", 8},
    {"?(cut)colB3*", 14},
    {"?(cut)colB*", 3},
    {"?(cut)agro?(Mach|Analyzer)2*", 9},
    {"?(cut)agro?(Mach)3*", 13},
    {"?(cut)agro*", 4},
    {"terra*", 10},
    {"*rift*", 16},
    {"dateWin01*", 1, night},
    {"dateVozi01*", 2, night},
    {"dateVovera01*", 3, night},
    {"dateRizodu01*", 4, night},
    {"dateWin02*", 6, night},
    {"dateVozi02*", 7, night},
    {"dateVovera02*", 8, night},
    {"dateRizodu02*", 9, night},
    {"?(cut)dateWin*", 11, night},
    {"dateVozi*", 12, night},
    {"dateRizodu*", 13, night},
    {"?(cut)dateVovera*", 14, night},
    {"megadate01*", 5, night},
    {"megadate02*", 10, night},
    {"megadate03*", 15, night},
    {"@(goodbye|dateEnd|cutEnd|cut_day16|titleEnd|titleThe)*", 16, night},
    {"@(colAhub|aiRoom)_act4", 16, evening, lastReturn, lastEvening},
    {"*@(_act4|_end)", 16, evening},
    {"cut_day05*", 5, morning},
    {"cut_day10*", 10, evening},
    {"cut_day15*", 15, morning},
    {"colAHallF_act2", 6, morning, {stormDay, waking}, lastEvening},
    {"*_act2", 6, morning, {stormDay, waking}, {lastDay, waking}},
    {"colA@(hub|HallE|HallF)", 1, morning, beginning, {4, afterDate}},
    {"colAShip", 15, morning, {stormDay, waking}, {shipDay, evening}},
    {"colAMission", 1, morning, beginning, lastReturn},
    {"@(colAPlayerRoom|colAmessHall)", 1, morning, {0, evening}, {lastDay, waking}},
    {"aiRoom", 1, morning, beginning, {shipDay, evening}},
    {"holoSim", 1, night, {1, night}, lastMorning},
    {"@(setup|titleNew|intro|mainIntro|cutIntro|cutVign|cutAI|cutName)*", -1},
    {"@(cutHolo|cutDate|dateTrans|cutBed|cutGoodnight)*", 1, night},
    {"@(cutShuttle|cutMission|cutPowerDown|door|loadMission)*", 1},
    {"*", 1, morning}};

const Occasion& occasionOf(Room room) {
  const std::string name(nameOf(room));
  return *std::ranges::find_if(occasions, [&](const Occasion& occasion) {
    return fnmatch(occasion.rooms, name.c_str(), FNM_EXTMATCH | FNM_CASEFOLD) == 0;
  });
}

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

int actAt(Moment moment) {
  if (moment >= lastReturn) return lastAct;
  return moment.day < 1 ? 0 : moment.day < stormDay ? 1 : moment.day <= terraformingDay ? 2 : 3;
}

MissionState stateAt(DayTime time) {
  if (time < mission) return MissionState::notStarted;
  if (time == mission) return MissionState::underWay;
  if (time == back) return MissionState::broughtHome;
  return time < afterDate ? MissionState::synced : MissionState::dated;
}

void setStory(const Game& game, State& state, Room room, const Situation& situation) {
  const Occasion& occasion = occasionOf(room);
  state.whichDay = situation.day.value_or(occasion.day);
  state.dayTime = situation.time.value_or(occasion.time);
  state.whichAct = actAt({state.whichDay, state.dayTime});
  for (int day = 1; day < state.whichDay; ++day)
    if (const auto past = missionOn(day)) state.missions[*past] = MissionState::dated;

  if (const auto today = situation.mission ? situation.mission : missionOn(state.whichDay)) {
    state.missions[*today] = stateAt(state.dayTime);
    state.lastMission = today->site;
    if (state.dayTime == mission && today->site != Site::rift) {
      state.currentArea = areaOf(today->site);
      state.returnPoint = state.whichMis = game.content.missions.at(*today).start;
    }
    if (today->site <= Site::domes) state.whoDate = static_cast<Partner>(today->site);
  }
  state.whoDate = situation.partner.value_or(state.whoDate);
}

}  // namespace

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
  const Vec middle = sum * (1.0 / std::max(free, 1));
  return grid.nearestFree(middle).value_or(middle);
}

std::vector<Moment> momentsOf(Room room) {
  const Occasion& occasion = occasionOf(room);
  std::vector<Moment> moments{{occasion.day, occasion.time}};
  for (int day = occasion.from.day; day <= occasion.until.day; ++day)
    for (const DayTime time : timesAtHome(day))
      if (const Moment moment{day, time};
          moment >= occasion.from && moment <= occasion.until && moment != moments.front())
        moments.push_back(moment);
  return moments;
}

void sendTo(Game& game, Room room, const Situation& situation) {
  State& state = game.state;
  setStory(game, state, room, situation);
  for (const auto& [key, value] : situation.keys) game.progress.set(key, value);
  state.language = situation.language;
  state.pauseReady = true;
  state.aiAlpha = 1;
  buildTexts(game);
  game.ensure<objFogBurn>();
  game.ensure<objFogDodge>();

  const rt::PlanInfo& plan = game.planOf(room);
  if (plan.floor.empty()) return game.goTo(room);
  state.endScene();
  game.ensure<objPlayer>();
  const MissionDef* landing = game.content.missions.startingIn(room);
  game.goTo({room, situation.at ? *situation.at : landing ? landing->start.point : standingPlace(plan)});
}

}  // namespace rehearsal
