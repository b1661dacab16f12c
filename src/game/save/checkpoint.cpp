#include "game/save/checkpoint.h"

#include <algorithm>

#include "game/save/save_manager.h"
#include "game/story/missions.h"

namespace vq {
namespace {

constexpr Vec eveningHallPoint{177, 154};

/// Where a finished mission resumes: outside its first door.
constexpr Destination waysOut[] = {
    {Room::commsStart, {126, 138}}, {Room::comms2start, {122, 226}}, {Room::comms3start, {116, 125}},
    {Room::cavesStart, {195, 124}}, {Room::caves2start, {154, 138}}, {Room::caves3start, {192, 120}},
    {Room::colBstart, {155, 165}},  {Room::colB2start, {205, 126}},  {Room::colB3start, {180, 126}},
    {Room::agroStart, {133, 112}},  {Room::agro2start, {236, 102}},  {Room::agro3start, {138, 110}},
    {Room::terraStart, {124, 124}},
};

const Destination* wayOutIn(Room room) {
  const auto found = std::ranges::find(waysOut, room, &Destination::room);
  return found == std::end(waysOut) ? nullptr : found;
}

bool isEveningHall(Room room) { return room == Room::colAHallF || room == Room::colAHallF_act2; }

/// Where the game resumes if this room marks the middle of its mission now.
std::optional<Destination> midMissionPoint(const Game& game) {
  const Progress& progress = game.progress;
  const auto twoPartsLeft = [&](Mission mission) { return game.state.missionItems[mission] == 2; };
  const auto when = [](bool reached, Destination point) {
    return reached ? std::optional(point) : std::nullopt;
  };
  switch (const Room room = game.room()) {
    using enum Room;
    case commsA3F: return when(twoPartsLeft({Site::comms, 0}), {room, {256, 133}});
    case comms2OutC3: return Destination{room, {350, 120}};
    case comms3D4: return Destination{room, {202, 118}};
    case cav1voziOffice: return when(progress.done(cav_cutBigScreen02), {cav1admin, {160, 173}});
    case caves22F00: return Destination{room, {364, 136}};
    case caves3greenLeft:
    case caves3blueRight01:
    case caves3redRight:
    case caves3yellowRight: return when(progress[cav3_coreLights] == 2, {caves3entrance, {112, 94}});
    case colB1entrance: return when(twoPartsLeft({Site::colonyB, 0}), {room, {412, 162}});
    case colB2hallL: return when(twoPartsLeft({Site::colonyB, 1}), {colB2rec, {256, 242}});
    case colB3mess: return Destination{room, {144, 108}};
    case agroAhub: return when(progress.allDone({agr_machine02, agr_tr7}), {agroA7, {294, 112}});
    case agro2garden: return when(progress.done(agr2_analyzer02_1), {room, {767, 200}});
    case agro3left:
    case agro3right: return when(progress.allDone({agr3_tr6, agr3_tr7}), {agro3hub, {320, 184}});
    default: return std::nullopt;
  }
}

bool isMorning(Room room, const State& state) {
  const bool bedroom =
      room == Room::colAPlayerRoom || (room == Room::cut_day05_storm01 && state.whichDay == stormDay);
  return bedroom && state.dayTime == DayTime::waking;
}

bool isHomecoming(Room room, const State& state) {
  if (state.whichDay == lastDay) return room == Room::aiRoom_act4 && state.dayTime == DayTime::evening;
  return room == Room::colAMission && state.whichDay >= firstNight && state.dayTime == DayTime::back;
}

/// The kind of the current room. The kinds that resume at a point of their own record it.
Checkpoint reachCheckpoint(Game& game) {
  State& state = game.state;
  const Room room = game.room();
  const auto resumeAt = [&](Destination point, Checkpoint kind) {
    state.whichCheck = point;
    return kind;
  };

  if (isMorning(room, state)) return Checkpoint::morning;
  if (isHomecoming(room, state)) return Checkpoint::home;
  if (isEveningHall(room) && state.dayTime == DayTime::afterDate)
    return resumeAt({room, eveningHallPoint}, Checkpoint::afterDate);
  if (const MissionInfo* mission = missionStartingIn(room); mission && state.dayTime == DayTime::mission) {
    if (!game.progress.touched(mission->doneKey)) return Checkpoint::missionStart;
    return resumeAt(*wayOutIn(room), Checkpoint::missionDone);
  }
  if (const std::optional<Destination> point = midMissionPoint(game))
    return resumeAt(*point, Checkpoint::midMission);
  return Checkpoint::none;
}

}  // namespace

void objCTRLcheckpoint::create() {
  state.checkPoint = Checkpoint::none;
  after(4_ticks, [this] { state.checkPoint = reachCheckpoint(game); });
  after(6_ticks, [this] {
    if (auto* saver = world.find<objPSSaver>()) saver->considerCheckpoint();
  });
}

bool hasResumeRoute(const State& state) {
  const std::optional<Mission> mission = state.missionIn(MissionState::underWay);
  const bool atHome = state.dayTime == (state.whichAct < lastAct ? DayTime::back : DayTime::evening);
  switch (state.checkPoint) {
    case Checkpoint::morning: return true;
    case Checkpoint::missionStart: return mission.has_value();
    case Checkpoint::midMission: return mission && mission->site <= Site::domes;
    case Checkpoint::missionDone:
      return state.dayTime == DayTime::mission ? wayOutIn(state.whichCheck.room) != nullptr : atHome;
    case Checkpoint::home: return atHome || state.dayTime > DayTime::evening;
    case Checkpoint::afterDate: return isEveningHall(state.whichCheck.room);
    default: return false;
  }
}

Room loadingRoomFor(const State& state) {
  const bool away = state.checkPoint == Checkpoint::missionStart ||
                    state.checkPoint == Checkpoint::midMission ||
                    (state.checkPoint == Checkpoint::missionDone && state.dayTime == DayTime::mission);
  return away ? Room::loadMission : Room::loadColA;
}

}  // namespace vq
