#include "game/world/domes/habitat/habitat.h"

#include "game/dialogue/named_talks.h"
#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

constexpr SoundGroup sounds = SoundGroup::habitat;

MissionDef mission() {
  return {
      .mission = {Site::domes, 2},
      .start = {Room::agro3start, landingPad},
      .missionCP2 = Room::agro3hub,
      .missionAudio = sounds,
      .doneKey = agr3_trDone,
      .date = Room::dateRizodu03_00,
      .wayOut = Destination{Room::agro3start, {138, 110}},
      .reminder = load_trAgro3,
      .occasion = {13},
      .goals =
          [](GoalCheck& check) {
            if (check.in(Room::agro302) && check.done({agr3_rizoduPlant, agr3_cutRizoduBody}))
              check.give(objTrigDoneAgro3, agr3_trDone);
          },
      .triggers =
          {
              {objTrigDoneAgro3, [](Game&) { return missionDone(agr3_trDone); }},
          },
      .midPoints = {{.rooms = {Room::agro3left, Room::agro3right},
                     .resume = {Room::agro3hub, {320, 184}},
                     .reached =
                         [](const Game& game) {
                           return game.progress.allDone({agr3_tr6, agr3_tr7});
                         }}},
      .watches = {{Room::agro302, agr3_rizoduBody, agr3_cutRizoduBody, Room::cutAgro3rizoduBody}},
      .flushes = buildingFlushes(Room::cutAgro3flush, Room::agro3hub, Room::cutAgro3outFlush,
                                 Room::agro3start, sounds),
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the habitat dome's rooms.
void describeHabitatRooms(Rooms& rooms) {
  rooms.describe(Room::agro3start, {.weather = Weather::rain, .clouds = true});
  for (const Room windowed : {Room::agro3left, Room::agro3right, Room::agro301, Room::agro303, Room::agro304})
    rooms.describe(windowed, {.weather = Weather::rain, .shelteredWeather = true});
}

}  // namespace

void addHabitatRooms(Content& content) {
  addMission(content, mission());
  describeHabitatRooms(content.rooms);
}

}  // namespace vq
