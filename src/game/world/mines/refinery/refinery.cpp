#include "game/world/mines/refinery/refinery.h"

#include "game/dialogue/named_talks.h"
#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

using enum AiEmote;

MissionDef mission() {
  return {
      .mission = {Site::mines, 1},
      .start = {"caves2start"_room, landingPad},
      .missionCP2 = "caves22F00"_room,
      .missionAudio = SoundGroup::refinery,
      .doneKey = "cav2_trDone"_key,
      .date = "dateVozi02_00"_room,
      .wayOut = Destination{"caves2start"_room, {154, 138}},
      .reminder = "load_trCaves2"_key,
      .occasion = {7},
      .goals =
          [](GoalCheck& check) {
            if (check.in({"caves2treatRoom"_room, "caves2sepRoom"_room, "caves2conRoom"_room}) &&
                check.done({"cav2_process01"_key, "cav2_process02"_key, "cav2_process03"_key}))
              check.give(objTrigDoneCav2, "cav2_trDone"_key);
          },
      .triggers =
          {
              {objTrigCav2tr7,
               [](Game&) {
                 return one({.globSet = "cav2_tr7"_key,
                             .emotes = {{excellent, happy, ohNo}},
                             .killIf = "cav2_droneCutscene"_key,
                             .fxShake = true});
               }},
              {objTrigDoneCav2, [](Game&) { return missionDone("cav2_trDone"_key); }},
          },
      .midPoints = {{.rooms = {"caves22F00"_room}, .resume = {"caves22F00"_room, {364, 136}}}},
      .watches = {{.room = "caves24F01"_room,
                   .trigger = "cav2_brokenDrone"_key,
                   .seen = "cav2_droneCutscene"_key,
                   .scene = "cutCav2drone01"_room,
                   .arrivesAtEntrance = true}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the refinery's rooms.
void describeRefineryRooms(Rooms& rooms) {
  rooms.describe("caves2start"_room, {.weather = Weather::rain, .clouds = true});
  rooms.describe("caves24F01"_room, {.bigFlashHold = 7_ticks,
                                     .bigFlashAfter = "cav2_droneCutscene"_key,
                                     .bigFlashUntilTouched = "cav2_tr7"_key,
                                     .mufflesRubble = true});
  rooms.describe("caves24F02"_room, {.mufflesRubble = true});
  rooms.describe("caves21F02"_room, {.steamStopsOnceDone = "cav2_steamCable"_key,
                                     .steamBursts = {{228, 128, 22, 0}, {275, 128, 5, 0}}});
  rooms.describe("caves2maint"_room,
                 {.steamStartsOnceDone = "cav2_steamCable"_key, .steamVent = rt::Rect{364, 137, 10, 10}});
}

}  // namespace

void addRefineryRooms(Content& content) {
  addMission(content, mission());
  describeRefineryRooms(content.rooms);
}

}  // namespace vq
