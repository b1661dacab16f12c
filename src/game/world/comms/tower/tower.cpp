#include "game/world/comms/tower/tower.h"

#include "game/dialogue/named_talks.h"
#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

using enum AiEmote;

void weighExplosion(Talk& talk) { talk.block(1).pages({0, talk.touched("com2_trDone"_key) ? 1 : 2}, 2); }
void finishComms2(Talk& talk) { talk.pages({0, talk.touched("com2_tr12"_key) ? 1 : 2}); }

MissionDef mission() {
  return {
      .mission = {Site::comms, 1},
      .start = {"comms2start"_room, landingPad},
      .missionCP2 = "comms2OutC3"_room,
      .missionAudio = SoundGroup::tower,
      .doneKey = "com2_trDone"_key,
      .date = "dateWin02_00"_room,
      .wayOut = Destination{"comms2start"_room, {122, 226}},
      .parts = 4,
      .occasion = {6},
      .goals =
          [](GoalCheck& check) {
            if (check.in("commsB6F"_room) &&
                check.done({"com2_comPanel1"_key, "com2_comPanel2"_key, "com2_comPanel3"_key}))
              check.give(objTrigComms2tr3, "com2_tr3"_key);
            if (check.in({"commsB1F"_room, "commsB2F"_room, "commsB3F"_room}) &&
                check.done({"com2_comControl1"_key, "com2_comControl2"_key, "com2_comControl3"_key}) &&
                check.give(objTrigComms2tr4, "com2_tr4"_key))
              check.game.playEffect("sndScanSecondItem"_snd);
            if (check.countParts("txt_misParts02"_txt, "txt_misParts02s"_txt))
              check.give(objTrigDoneCom2, "com2_trDone"_key);
            if (check.progress["qtyCom2bits"_key] == 3) check.give(objTrigCom2tr12, "com2_tr12"_key);
          },
      .triggers =
          {
              {objTrigComms2tr3, [](Game&) { return one({.globSet = "com2_tr3"_key}); }},
              {objTrigComms2tr4, [](Game&) { return one({.globSet = "com2_tr4"_key, .first = page(1, 0)}); }},
              {objTrigCom2tr7,
               [](Game&) {
                 return one({.globSet = "com2_tr7"_key, .emotes = {{sad, sad, goodLuck}}, .fxShake = true});
               }},
              {objTrigComms2tr8, [](Game&) { return one({.globSet = "com2_tr8"_key}); }},
              {objTrigCom2tr12,
               [](Game&) {
                 return one({.globSet = "com2_tr12"_key,
                             .first = weighExplosion,
                             .emotes = {{curious, curious, curious}},
                             .trackAns = true});
               }},
              {objTrigDoneCom2, [](Game&) { return missionDone("com2_trDone"_key, finishComms2); }},
          },
      .midPoints = {{.rooms = {"comms2OutC3"_room}, .resume = {"comms2OutC3"_room, {350, 120}}}},
      .watches = {{.room = "commsB6F"_room,
                   .trigger = "com2_comTerm1"_key,
                   .seen = {},
                   .scene = "cutComms2expl1"_room,
                   .arrival = Vec{152, 152},
                   .returns = false}},
      .flushes = {{.room = "cutFlushWhite"_room, .next = "comms2OutC3"_room, .white = true}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the tower's rooms.
void describeTowerRooms(Rooms& rooms) {
  rooms.describe("comms2start"_room, {.weather = Weather::rain, .clouds = true});
  rooms.describe("comms2OutStart"_room, {.weather = Weather::rain});
  rooms.describe("comms2OutA1"_room, {.weather = Weather::rain});
  rooms.describe("comms2OutC3"_room, {.weather = Weather::rain});
  rooms.describe("cutComms2expl4"_room, {.blastSmoke = true});
}

}  // namespace

void addTowerRooms(Content& content) {
  addMission(content, mission());
  describeTowerRooms(content.rooms);
}

}  // namespace vq
