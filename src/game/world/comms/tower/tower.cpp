#include "game/world/comms/tower/tower.h"

#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

MissionDef mission() {
  return {
      .mission = {Site::comms, 1},
      .start = {Room::comms2start, landingPad},
      .missionCP2 = Room::comms2OutC3,
      .missionAudio = SoundGroup::tower,
      .doneKey = com2_trDone,
      .date = Room::dateWin02_00,
      .wayOut = Destination{Room::comms2start, {122, 226}},
      .parts = 4,
      .occasion = {6},
      .goals =
          [](GoalCheck& check) {
            if (check.in(Room::commsB6F) && check.done({com2_comPanel1, com2_comPanel2, com2_comPanel3}))
              check.give(objTrigComms2tr3, com2_tr3);
            if (check.in({Room::commsB1F, Room::commsB2F, Room::commsB3F}) &&
                check.done({com2_comControl1, com2_comControl2, com2_comControl3}) &&
                check.give(objTrigComms2tr4, com2_tr4))
              check.game.playEffect(sndScanSecondItem);
            if (check.countParts("txt_misParts02"_txt, "txt_misParts02s"_txt))
              check.give(objTrigDoneCom2, com2_trDone);
            if (check.progress[qtyCom2bits] == 3) check.give(objTrigCom2tr12, com2_tr12);
          },
      .midPoints = {{.rooms = {Room::comms2OutC3}, .resume = {Room::comms2OutC3, {350, 120}}}},
      .watches = {{.room = Room::commsB6F,
                   .trigger = com2_comTerm1,
                   .seen = {},
                   .scene = Room::cutComms2expl1,
                   .arrival = Vec{152, 152},
                   .returns = false}},
      .flushes = {{.room = Room::cutFlushWhite, .next = Room::comms2OutC3, .white = true}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the tower's rooms.
void describeTowerRooms(Rooms& rooms) {
  rooms.describe(Room::comms2start, {.weather = Weather::rain, .clouds = true});
  rooms.describe(Room::comms2OutStart, {.weather = Weather::rain});
  rooms.describe(Room::comms2OutA1, {.weather = Weather::rain});
  rooms.describe(Room::comms2OutC3, {.weather = Weather::rain});
  rooms.describe(Room::cutComms2expl4, {.blastSmoke = true});
}

}  // namespace

void addTowerRooms(Content& content) {
  content.missions.add(mission());
  describeTowerRooms(content.rooms);
}

}  // namespace vq
