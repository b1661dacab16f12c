#include "game/world/comms/hub/hub.h"

#include "game/dialogue/named_talks.h"
#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

MissionDef mission() {
  return {
      .mission = {Site::comms, 2},
      .start = {Room::comms3start, landingPad},
      .missionCP2 = Room::comms3D4,
      .missionAudio = SoundGroup::relayHub,
      .doneKey = com3_trDone,
      .date = Room::dateWin03_00,
      .wayOut = Destination{Room::comms3start, {116, 125}},
      .parts = 1,
      .reminder = load_trComms3,
      .occasion = {11},
      .goals =
          [](GoalCheck& check) {
            if (check.in(Room::comms3D5right) && check.done(com3_cutRadoveBody))
              check.give(objTrigDoneCom3, com3_trDone);
          },
      .triggers =
          {
              {objTrigCom3tr4,
               [](Game& game) { return one({.key = com3_tr4, .table = tableOf(game, com2_tr4)}); }},
              {objTrigCom3tr5,
               [](Game&) {
                 return one({.key = com3_tr5, .first = [](Talk& talk) { talk.pages({0}).ask().block(2); }});
               }},
              {objTrigCom3tr6, [](Game&) { return one({.key = com3_tr6, .killIf = com3_tr5}); }},
              {objTrigDoneCom3, [](Game&) { return missionDone(com3_trDone); }},
          },
      .midPoints = {{.rooms = {Room::comms3D4}, .resume = {Room::comms3D4, {202, 118}}}},
      .watches = {{.room = Room::comms3D5right,
                   .trigger = com3_radoveBody,
                   .seen = com3_cutRadoveBody,
                   .scene = Room::cutComms3end1,
                   .arrival = Vec{152, 152}}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the relay hub's rooms.
void describeRelayHubRooms(Rooms& rooms) {
  rooms.describe(Room::comms3start, {.weather = Weather::rain, .clouds = true});
  rooms.describe(Room::comms3D5right,
                 {.weather = Weather::rain, .shelteredWeather = true, .backdrop = Backdrop::towerTop});
  rooms.describe(Room::comms3Dbase01, {.mufflesRubble = true});
}

}  // namespace

void addRelayHubRooms(Content& content) {
  addMission(content, mission());
  describeRelayHubRooms(content.rooms);
}

}  // namespace vq
