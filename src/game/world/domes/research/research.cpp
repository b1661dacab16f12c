#include "game/world/domes/research/research.h"

#include "game/dialogue/named_talks.h"
#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

MissionDef mission() {
  return {
      .mission = {Site::domes, 1},
      .start = {"agro2start"_room, landingPad},
      .missionCP2 = "agro2garden"_room,
      .missionAudio = SoundGroup::research,
      .doneKey = "agr2_trDone"_key,
      .date = "dateRizodu02_00"_room,
      .wayOut = Destination{"agro2start"_room, {236, 102}},
      .reminder = "load_trAgro2"_key,
      .occasion = {9},
      .goals =
          [](GoalCheck& check) {
            if (!check.in("agro2garden"_room)) return;
            const int stage = check.state.subQuests;
            if (stage == 1 && check.progress["qtyBryo"_key] == 3)
              check.give(objTrigAgro2quest1, "agr2_trQ1"_key);
            if (stage == 2 && check.progress["qtyPtero"_key] == 3)
              check.give(objTrigAgro2quest2, "agr2_trQ2"_key);
            if (stage == 3 && check.progress["qtyAngio"_key] == 3)
              check.give(objTrigAgro2quest3, "agr2_trQ3"_key);
            if (check.done("agr2_analyzer02_3"_key)) check.give(objTrigDoneAgro2, "agr2_trDone"_key);
          },
      // Moves the plant analysis on to its next kind of plant.
      .goalsAtRoomEnd =
          [](Game& game) {
            int& stage = game.state.subQuests;
            if (game.room() == "agro202"_room && game.progress.done("agr2_analyzer02_1"_key) && stage == 4)
              stage = 2;
            if (game.room() == "agro203"_room && game.progress.done("agr2_analyzer02_2"_key) && stage == 5)
              stage = 3;
          },
      .triggers =
          {
              {objTrigAgro2quest1, [](Game&) { return one({.globSet = "agr2_trQ1"_key}); }},
              {objTrigAgro2quest2, [](Game&) { return one({.globSet = "agr2_trQ2"_key}); }},
              {objTrigAgro2quest3, [](Game&) { return one({.globSet = "agr2_trQ3"_key}); }},
              {objTrigDoneAgro2, [](Game&) { return missionDone("agr2_trDone"_key); }},
          },
      .midPoints = {{.rooms = {"agro2garden"_room},
                     .resume = {"agro2garden"_room, {767, 200}},
                     .reached =
                         [](const Game& game) { return game.progress.done("agr2_analyzer02_1"_key); }}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the research dome's rooms.
void describeResearchDomeRooms(Rooms& rooms) {
  rooms.describe("agro2start"_room, {.weather = Weather::rain, .clouds = true});
}

}  // namespace

void addResearchDomeRooms(Content& content) {
  addMission(content, mission());
  describeResearchDomeRooms(content.rooms);
}

}  // namespace vq
