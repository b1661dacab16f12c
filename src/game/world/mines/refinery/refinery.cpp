#include "game/world/mines/refinery/refinery.h"

#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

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
      .midPoints = {{.rooms = {Room::caves22F00}, .resume = {Room::caves22F00, {364, 136}}}},
      .watches = {{.room = Room::caves24F01,
                   .trigger = cav2_brokenDrone,
                   .seen = cav2_droneCutscene,
                   .scene = Room::cutCav2drone01,
                   .arrivesAtEntrance = true}},
  };
}

}  // namespace

void addRefineryRooms(Content& content) { content.missions.add(mission()); }

}  // namespace vq
