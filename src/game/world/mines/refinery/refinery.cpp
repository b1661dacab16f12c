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
      .start = {Room::caves2start, landingPad},
      .missionCP2 = Room::caves22F00,
      .missionAudio = SoundGroup::refinery,
      .doneKey = cav2_trDone,
      .date = Room::dateVozi02_00,
      .wayOut = Destination{Room::caves2start, {154, 138}},
      .reminder = load_trCaves2,
      .occasion = {7},
      .goals =
          [](GoalCheck& check) {
            if (check.in({Room::caves2treatRoom, Room::caves2sepRoom, Room::caves2conRoom}) &&
                check.done({cav2_process01, cav2_process02, cav2_process03}))
              check.give(objTrigDoneCav2, cav2_trDone);
          },
      .triggers =
          {
              {objTrigCav2tr7,
               [](Game&) {
                 return one({.key = cav2_tr7,
                             .emotes = {{excellent, happy, ohNo}},
                             .killIf = cav2_droneCutscene,
                             .fxShake = true});
               }},
              {objTrigDoneCav2, [](Game&) { return missionDone(cav2_trDone); }},
          },
      .midPoints = {{.rooms = {Room::caves22F00}, .resume = {Room::caves22F00, {364, 136}}}},
      .watches = {{.room = Room::caves24F01,
                   .trigger = cav2_brokenDrone,
                   .seen = cav2_droneCutscene,
                   .scene = Room::cutCav2drone01,
                   .arrivesAtEntrance = true}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the refinery's rooms.
void describeRefineryRooms(Rooms& rooms) {
  rooms.describe(Room::caves2start, {.weather = Weather::rain, .clouds = true});
  rooms.describe(Room::caves24F01, {.bigFlashHold = 7_ticks,
                                    .bigFlashAfter = cav2_droneCutscene,
                                    .bigFlashUntilTouched = cav2_tr7,
                                    .mufflesRubble = true});
  rooms.describe(Room::caves24F02, {.mufflesRubble = true});
  rooms.describe(Room::caves21F02, {.steamStopsOnceDone = cav2_steamCable,
                                    .steamBursts = {{228, 128, 22, 0}, {275, 128, 5, 0}}});
  rooms.describe(Room::caves2maint,
                 {.steamStartsOnceDone = cav2_steamCable, .steamVent = rt::Rect{364, 137, 10, 10}});
}

}  // namespace

void addRefineryRooms(Content& content) {
  addMission(content, mission());
  describeRefineryRooms(content.rooms);
}

}  // namespace vq
