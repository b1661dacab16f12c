#include "game/world/comms/hub/hub.h"

#include "game/dialogue/named_talks.h"
#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

MissionDef mission() {
  return {
      .mission = {Site::comms, 2},
      .start = {"comms3start"_room, landingPad},
      .missionCP2 = "comms3D4"_room,
      .missionAudio = SoundGroup::relayHub,
      .doneKey = "com3_trDone"_key,
      .date = "dateWin03_00"_room,
      .wayOut = Destination{"comms3start"_room, {116, 125}},
      .parts = 1,
      .reminder = "load_trComms3"_key,
      .occasion = {11},
      .goals =
          [](GoalCheck& check) {
            if (check.in("comms3D5right"_room) && check.done("com3_cutRadoveBody"_key))
              check.give(objTrigDoneCom3, "com3_trDone"_key);
          },
      .triggers =
          {
              {objTrigCom3tr4,
               [](Game& game) {
                 return one({.globSet = "com3_tr4"_key, .table = tableOf(game, "com2_tr4"_key)});
               }},
              {objTrigCom3tr5,
               [](Game&) {
                 return one({.globSet = "com3_tr5"_key,
                             .first = [](Talk& talk) { talk.pages({0}).ask().block(2); }});
               }},
              {objTrigCom3tr6,
               [](Game&) { return one({.globSet = "com3_tr6"_key, .killIf = "com3_tr5"_key}); }},
              {objTrigDoneCom3, [](Game&) { return missionDone("com3_trDone"_key); }},
          },
      .midPoints = {{.rooms = {"comms3D4"_room}, .resume = {"comms3D4"_room, {202, 118}}}},
      .watches = {{.room = "comms3D5right"_room,
                   .trigger = "com3_radoveBody"_key,
                   .seen = "com3_cutRadoveBody"_key,
                   .scene = "cutComms3end1"_room,
                   .arrival = Vec{152, 152}}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the relay hub's rooms.
void describeRelayHubRooms(Rooms& rooms) {
  rooms.describe("comms3start"_room, {.weather = Weather::rain, .clouds = true});
  rooms.describe("comms3D5right"_room,
                 {.weather = Weather::rain, .shelteredWeather = true, .backdrop = Backdrop::towerTop});
  rooms.describe("comms3Dbase01"_room, {.mufflesRubble = true});
}

}  // namespace

void addRelayHubRooms(Content& content) {
  addMission(content, mission());
  describeRelayHubRooms(content.rooms);
}

}  // namespace vq
