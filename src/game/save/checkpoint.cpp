/*
 * Works out which kind of checkpoint the current room is, records where the game would resume, and
 * decides whether and through which loading room a saved state can be brought back.
 * objCTRLcheckpoint clears state.checkPoint, classifies the room four ticks later and has a save
 * considered two ticks after that, so the saver sees the finished result. hasResumeRoute and
 * loadingRoomFor work from the stored state, so their cases must agree with what reachCheckpoint
 * records.
 */
#include "game/save/checkpoint.h"

#include <algorithm>

#include "game/save/save_manager.h"
#include "game/story/missions.h"

namespace vq {
namespace {

constexpr Vec eveningHallPoint{177, 154};

/// Where a finished mission that starts in `room` resumes: outside its first door.
const Destination* wayOutIn(const Missions& missions, Room room) {
  const MissionDef* mission = missions.startingIn(room);
  return mission && mission->wayOut ? &*mission->wayOut : nullptr;
}

bool isEveningHall(Room room) { return room == "colAHallF"_room || room == "colAHallF_act2"_room; }

/// Where the game resumes if this room marks the middle of its mission now.
std::optional<Destination> midMissionPoint(const Game& game) {
  const MidPoint* point = game.content.missions.midPointIn(game.room());
  // A point without a reached test counts whenever the game is in its room.
  if (!point || (point->reached && !point->reached(game))) return std::nullopt;
  return point->resume;
}

bool isMorning(Room room, const State& state) {
  const bool bedroom =
      room == "colAPlayerRoom"_room || (room == "cut_day05_storm01"_room && state.whichDay == stormDay);
  return bedroom && state.dayTime == DayTime::waking;
}

bool isHomecoming(Room room, const State& state) {
  if (state.whichDay == lastDay) return room == "aiRoom_act4"_room && state.dayTime == DayTime::evening;
  return room == "colAMission"_room && state.whichDay >= firstNight && state.dayTime == DayTime::back;
}

/// The kind of the current room. The kinds that resume at a point of their own record it.
Checkpoint reachCheckpoint(Game& game) {
  State& state = game.state;
  const Room room = game.room();
  // Kinds that do not call this leave whichCheck as it was, so it may still hold an earlier
  // checkpoint's place.
  const auto resumeAt = [&](Destination point, Checkpoint kind) {
    state.whichCheck = point;
    return kind;
  };

  if (isMorning(room, state)) return Checkpoint::morning;
  if (isHomecoming(room, state)) return Checkpoint::home;
  if (isEveningHall(room) && state.dayTime == DayTime::afterDate)
    return resumeAt({room, eveningHallPoint}, Checkpoint::afterDate);
  if (const MissionDef* mission = game.content.missions.startingIn(room);
      mission && state.dayTime == DayTime::mission) {
    // A mission's first room serves twice: until doneKey is touched it is the start, afterwards
    // the way out. In both cases the midpoint test below is not reached.
    if (!game.progress.touched(mission->doneKey)) return Checkpoint::missionStart;
    return resumeAt(*wayOutIn(game.content.missions, room), Checkpoint::missionDone);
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

bool hasResumeRoute(const Missions& missions, const State& state) {
  const std::optional<Mission> mission = state.missionIn(MissionState::underWay);
  // In the acts before the last, being home means DayTime::back; in the last act it means evening.
  const bool atHome = state.dayTime == (state.whichAct < lastAct ? DayTime::back : DayTime::evening);
  switch (state.checkPoint) {
    case Checkpoint::morning: return true;
    case Checkpoint::missionStart: return mission.has_value();
    case Checkpoint::midMission: return mission && mission->site <= Site::domes;
    case Checkpoint::missionDone:
      // Once the time of day has moved on from the mission, whichCheck no longer matters and only
      // atHome decides.
      return state.dayTime == DayTime::mission ? wayOutIn(missions, state.whichCheck.room) != nullptr
                                               : atHome;
    case Checkpoint::home: return atHome || state.dayTime > DayTime::evening;
    case Checkpoint::afterDate: return isEveningHall(state.whichCheck.room);
    default: return false;
  }
}

Room loadingRoomFor(const State& state) {
  // A finished mission counts as away only while dayTime is still mission, the same split as in
  // hasResumeRoute.
  const bool away = state.checkPoint == Checkpoint::missionStart ||
                    state.checkPoint == Checkpoint::midMission ||
                    (state.checkPoint == Checkpoint::missionDone && state.dayTime == DayTime::mission);
  return away ? "loadMission"_room : "loadColA"_room;
}

}  // namespace vq
