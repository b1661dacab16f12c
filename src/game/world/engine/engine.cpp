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
      .start = {Room::terraStart, landingPad},
      .missionCP2 = Room::terraStart,
      .missionAudio = SoundGroup::engine,
      .doneKey = ter_trDone,
      .date = Room::megadate02_00,
      .wayOut = Destination{Room::terraStart, {124, 124}},
      .occasion = {10},
      .goals =
          [](GoalCheck& check) {
            if ((check.in(Room::terraRoom01) && check.done(ter_switch01)) ||
                (check.in(Room::terraRoom02) && check.done(ter_switch02)))
              check.game.ensure<objFXflicker>();
            if (check.in(Room::terraRoom02) && check.done({ter_table, ter_tarvelBody, ter_ossekBody}))
              check.give(objTrigTerTr4, ter_tr4);
          },
      .goalsAtRoomStart =
          [](Game& game) {
            if (game.room() != Room::terraHall01 || !game.progress.allDone({ter_switch01, ter_switch02}))
              return;
            game.ensure<objFXflicker>();
            if (game.player && !game.progress.touched(ter_trDone)) spawnTrigger(game, objTrigDoneTer);
          },
      .triggers =
          {
              {objTrigTerTr4, [](Game&) { return one({.key = ter_tr4}); }},
              {objTrigDoneTer, [](Game&) { return missionDone(ter_trDone); }},
          },
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the engine's rooms.
void describeEngineRooms(Rooms& rooms) {
  rooms.describe(Room::terraStart, {.weather = Weather::rain, .clouds = true});
  rooms.describe(Room::terraTube, {.backdrop = Backdrop::tube, .boltHeight = 64});
}

}  // namespace

void addEngineRooms(Content& content) {
  addMission(content, mission());
  describeEngineRooms(content.rooms);
}

}  // namespace vq
