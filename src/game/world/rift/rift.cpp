#include "game/world/rift/rift.h"

#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

MissionDef mission() {
  return {
      .mission = {Site::rift},
      .start = {Room::riftMain, {76, 378}},
      .missionCP2 = Room::riftMain,
      .missionAudio = SoundGroup::rift,
      .doneKey = {},
      .date = Room::goodbye_00,
      .occasion = {16},
      .flushes = {{.room = Room::cutEndQuibri00, .next = Room::cutEndQuibri01}},
  };
}

}  // namespace

void addRiftRooms(Content& content) { content.missions.add(mission()); }

}  // namespace vq
