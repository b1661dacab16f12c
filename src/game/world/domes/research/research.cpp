#include "game/world/domes/research/research.h"

#include "game/dialogue/named_talks.h"
#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

MissionDef mission() {
  return {
      .mission = {Site::domes, 1},
      .start = {Room::agro2start, landingPad},
      .missionCP2 = Room::agro2garden,
      .missionAudio = SoundGroup::research,
      .doneKey = agr2_trDone,
      .date = Room::dateRizodu02_00,
      .wayOut = Destination{Room::agro2start, {236, 102}},
      .reminder = load_trAgro2,
      .occasion = {9},
      .goals =
          [](GoalCheck& check) {
            if (!check.in(Room::agro2garden)) return;
            const int stage = check.state.subQuests;
            if (stage == 1 && check.progress[qtyBryo] == 3) check.give(objTrigAgro2quest1, agr2_trQ1);
            if (stage == 2 && check.progress[qtyPtero] == 3) check.give(objTrigAgro2quest2, agr2_trQ2);
            if (stage == 3 && check.progress[qtyAngio] == 3) check.give(objTrigAgro2quest3, agr2_trQ3);
            if (check.done(agr2_analyzer02_3)) check.give(objTrigDoneAgro2, agr2_trDone);
          },
      // Moves the plant analysis on to its next kind of plant.
      .goalsAtRoomEnd =
          [](Game& game) {
            int& stage = game.state.subQuests;
            if (game.room() == Room::agro202 && game.progress.done(agr2_analyzer02_1) && stage == 4)
              stage = 2;
            if (game.room() == Room::agro203 && game.progress.done(agr2_analyzer02_2) && stage == 5)
              stage = 3;
          },
      .triggers =
          {
              {objTrigAgro2quest1, [](Game&) { return one({.key = agr2_trQ1}); }},
              {objTrigAgro2quest2, [](Game&) { return one({.key = agr2_trQ2}); }},
              {objTrigAgro2quest3, [](Game&) { return one({.key = agr2_trQ3}); }},
              {objTrigDoneAgro2, [](Game&) { return missionDone(agr2_trDone); }},
          },
      .midPoints = {{.rooms = {Room::agro2garden},
                     .resume = {Room::agro2garden, {767, 200}},
                     .reached = [](const Game& game) { return game.progress.done(agr2_analyzer02_1); }}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the research dome's rooms.
void describeResearchDomeRooms(Rooms& rooms) {
  rooms.describe(Room::agro2start, {.weather = Weather::rain, .clouds = true});
}

}  // namespace

void addResearchDomeRooms(Content& content) {
  addMission(content, mission());
  describeResearchDomeRooms(content.rooms);
}

}  // namespace vq
