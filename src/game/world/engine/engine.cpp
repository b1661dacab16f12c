#include "game/world/engine/engine.h"

#include "game/dialogue/named_talks.h"
#include "game/dialogue/trigger.h"
#include "game/presentation/overlays.h"
#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

MissionDef mission() {
  return {
      .mission = {Site::terraforming},
      .start = {"terraStart"_room, landingPad},
      .missionCP2 = "terraStart"_room,
      .missionAudio = SoundGroup::engine,
      .doneKey = "ter_trDone"_key,
      .date = "megadate02_00"_room,
      .wayOut = Destination{"terraStart"_room, {124, 124}},
      .occasion = {10},
      .goals =
          [](GoalCheck& check) {
            if ((check.in("terraRoom01"_room) && check.done("ter_switch01"_key)) ||
                (check.in("terraRoom02"_room) && check.done("ter_switch02"_key)))
              check.game.ensure<objFXflicker>();
            if (check.in("terraRoom02"_room) &&
                check.done({"ter_table"_key, "ter_tarvelBody"_key, "ter_ossekBody"_key}))
              check.give(objTrigTerTr4, "ter_tr4"_key);
          },
      .goalsAtRoomStart =
          [](Game& game) {
            if (game.room() != "terraHall01"_room ||
                !game.progress.allDone({"ter_switch01"_key, "ter_switch02"_key}))
              return;
            game.ensure<objFXflicker>();
            if (game.player && !game.progress.touched("ter_trDone"_key)) spawnTrigger(game, objTrigDoneTer);
          },
      .triggers =
          {
              {objTrigTerTr4, [](Game&) { return one({.globSet = "ter_tr4"_key}); }},
              {objTrigDoneTer, [](Game&) { return missionDone("ter_trDone"_key); }},
          },
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the engine's rooms.
void describeEngineRooms(Rooms& rooms) {
  rooms.describe("terraStart"_room, {.weather = Weather::rain, .clouds = true});
  rooms.describe("terraTube"_room, {.backdrop = Backdrop::tube, .boltHeight = 64});
}

}  // namespace

void addEngineRooms(Content& content) {
  addMission(content, mission());
  describeEngineRooms(content.rooms);
}

}  // namespace vq
