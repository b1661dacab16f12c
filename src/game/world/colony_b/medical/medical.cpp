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
      .start = {"colB2start"_room, landingPad},
      .missionCP2 = "colB2rec"_room,
      .missionAudio = SoundGroup::medical,
      .doneKey = "clb2_trDone2"_key,
      .date = "dateVovera02_00"_room,
      .wayOut = Destination{"colB2start"_room, {205, 126}},
      .parts = 4,
      .reminder = "load_trColB2"_key,
      .occasion = {8},
      .goals =
          [](GoalCheck& check) {
            if (check.countParts("txt_misParts08"_txt, "txt_misParts08s"_txt) && !check.reading())
              check.give(objTrigColB2trMedRec, "clb2_trMedRec"_key);
            if (check.progress["qtyMeds"_key] == allSupplies) check.give(objTrigDoneColB2, "clb2_trDone"_key);
            if (check.done({"clb2_trMedRec"_key, "clb2_trDone"_key}))
              check.give(objTrigDone2ColB2, "clb2_trDone2"_key);
          },
      .triggers =
          {
              {objTrigColB2trMedRec,
               [](Game& game) {
                 return one({.globSet = "clb2_trMedRec"_key,
                             .first = page(1, game.progress["qtyMeds"_key] < allSupplies ? 1 : 0)});
               }},
              {objTriColB2tr8,
               [](Game&) {
                 return one(
                     {.globSet = "clb2_tr8"_key, .emotes = {{sad, sad, sad}}, .killIf = "clb2_trDone2"_key});
               }},
              {objTrigDoneColB2,
               [](Game& game) {
                 return one({.globSet = "clb2_trDone"_key,
                             .first = page(1, game.state.missionItems[{Site::colonyB, 1}] > 0 ? 1 : 0)});
               }},
              {objTrigDone2ColB2, [](Game&) { return missionDone("clb2_trDone2"_key); }},
          },
      .midPoints = {{.rooms = {"colB2hallL"_room},
                     .resume = {"colB2rec"_room, {256, 242}},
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
  rooms.describe("colB2start"_room, {.weather = Weather::rain, .clouds = true});
  rooms.describe("colB2ICUR2"_room,
                 {.weather = Weather::rain, .shelteredWeather = true, .lightningThroughWindows = true});
}

}  // namespace

void addMedicalWingRooms(Content& content) {
  addMission(content, mission());
  describeMedicalWingRooms(content.rooms);
}

}  // namespace vq
