#include "game/world/colony_b/medical/medical.h"

#include "game/dialogue/named_talks.h"
#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

using enum AiEmote;

constexpr int allSupplies = 4;

MissionDef mission() {
  return {
      .mission = {Site::colonyB, 1},
      .start = {Room::colB2start, landingPad},
      .missionCP2 = Room::colB2rec,
      .missionAudio = SoundGroup::medical,
      .doneKey = clb2_trDone2,
      .date = Room::dateVovera02_00,
      .wayOut = Destination{Room::colB2start, {205, 126}},
      .parts = 4,
      .reminder = load_trColB2,
      .occasion = {8},
      .goals =
          [](GoalCheck& check) {
            if (check.countParts("txt_misParts08"_txt, "txt_misParts08s"_txt) && !check.reading())
              check.give(objTrigColB2trMedRec, clb2_trMedRec);
            if (check.progress[qtyMeds] == allSupplies) check.give(objTrigDoneColB2, clb2_trDone);
            if (check.done({clb2_trMedRec, clb2_trDone})) check.give(objTrigDone2ColB2, clb2_trDone2);
          },
      .triggers =
          {
              {objTrigColB2trMedRec,
               [](Game& game) {
                 return one(
                     {.key = clb2_trMedRec, .first = page(1, game.progress[qtyMeds] < allSupplies ? 1 : 0)});
               }},
              {objTriColB2tr8,
               [](Game&) {
                 return one({.key = clb2_tr8, .emotes = {{sad, sad, sad}}, .killIf = clb2_trDone2});
               }},
              {objTrigDoneColB2,
               [](Game& game) {
                 return one({.key = clb2_trDone,
                             .first = page(1, game.state.missionItems[{Site::colonyB, 1}] > 0 ? 1 : 0)});
               }},
              {objTrigDone2ColB2, [](Game&) { return missionDone(clb2_trDone2); }},
          },
      .midPoints = {{.rooms = {Room::colB2hallL},
                     .resume = {Room::colB2rec, {256, 242}},
                     .reached =
                         [](const Game& game) {
                           return game.state.missionItems[{Site::colonyB, 1}] == 2;
                         }}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the medical wing's rooms.
void describeMedicalWingRooms(Rooms& rooms) {
  rooms.describe(Room::colB2start, {.weather = Weather::rain, .clouds = true});
  rooms.describe(Room::colB2ICUR2,
                 {.weather = Weather::rain, .shelteredWeather = true, .lightningThroughWindows = true});
}

}  // namespace

void addMedicalWingRooms(Content& content) {
  addMission(content, mission());
  describeMedicalWingRooms(content.rooms);
}

}  // namespace vq
