#include "game/world/comms/tower/tower.h"

#include "game/dialogue/named_talks.h"
#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

using enum AiEmote;

void weighExplosion(Talk& talk) { talk.block(1).pages({0, talk.touched(com2_trDone) ? 1 : 2}, 2); }
void finishComms2(Talk& talk) { talk.pages({0, talk.touched(com2_tr12) ? 1 : 2}); }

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
      .triggers =
          {
              {objTrigComms2tr3, [](Game&) { return one({.key = com2_tr3}); }},
              {objTrigComms2tr4, [](Game&) { return one({.key = com2_tr4, .first = page(1, 0)}); }},
              {objTrigCom2tr7,
               [](Game&) {
                 return one({.key = com2_tr7, .emotes = {{sad, sad, goodLuck}}, .fxShake = true});
               }},
              {objTrigComms2tr8, [](Game&) { return one({.key = com2_tr8}); }},
              {objTrigCom2tr12,
               [](Game&) {
                 return one({.key = com2_tr12,
                             .first = weighExplosion,
                             .emotes = {{curious, curious, curious}},
                             .trackAns = true});
               }},
              {objTrigDoneCom2, [](Game&) { return missionDone(com2_trDone, finishComms2); }},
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
  addMission(content, mission());
  describeTowerRooms(content.rooms);
}

}  // namespace vq
