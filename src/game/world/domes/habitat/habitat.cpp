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
      .start = {"agro3start"_room, landingPad},
      .missionCP2 = "agro3hub"_room,
      .missionAudio = sounds,
      .doneKey = "agr3_trDone"_key,
      .date = "dateRizodu03_00"_room,
      .wayOut = Destination{"agro3start"_room, {138, 110}},
      .reminder = "load_trAgro3"_key,
      .occasion = {13},
      .goals =
          [](GoalCheck& check) {
            if (check.in("agro302"_room) && check.done({"agr3_rizoduPlant"_key, "agr3_cutRizoduBody"_key}))
              check.give(objTrigDoneAgro3, "agr3_trDone"_key);
          },
      .triggers =
          {
              {objTrigDoneAgro3, [](Game&) { return missionDone("agr3_trDone"_key); }},
          },
      .midPoints = {{.rooms = {"agro3left"_room, "agro3right"_room},
                     .resume = {"agro3hub"_room, {320, 184}},
                     .reached =
                         [](const Game& game) {
                           return game.progress.allDone({"agr3_tr6"_key, "agr3_tr7"_key});
                         }}},
      .watches = {{"agro302"_room, "agr3_rizoduBody"_key, "agr3_cutRizoduBody"_key,
                   "cutAgro3rizoduBody"_room}},
      .flushes = buildingFlushes("cutAgro3flush"_room, "agro3hub"_room, "cutAgro3outFlush"_room,
                                 "agro3start"_room, sounds),
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the habitat dome's rooms.
void describeHabitatRooms(Rooms& rooms) {
  rooms.describe("agro3start"_room, {.weather = Weather::rain, .clouds = true});
  for (const Room windowed :
       {"agro3left"_room, "agro3right"_room, "agro301"_room, "agro303"_room, "agro304"_room})
    rooms.describe(windowed, {.weather = Weather::rain, .shelteredWeather = true});
}

}  // namespace

void addHabitatRooms(Content& content) {
  addMission(content, mission());
  describeHabitatRooms(content.rooms);
}

}  // namespace vq
