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

namespace {

/// What the weather, the sky and the lights make of the rift and the ending that it leads to.
void describeRiftRooms(Rooms& rooms) {
  rooms.describe(Room::riftMain, {.weather = Weather::rain,
                                  .layerSpeeds = {{4, {-0.2, 0}}, {5, {-0.33, 0}}, {6, {-0.5, 0}}},
                                  .backdrop = Backdrop::plain,
                                  .risingRocks = true,
                                  .rocksHeight = 365,
                                  .rocksAfter = rft_tr0,
                                  .rocksHorizon = 350,
                                  .boltHeight = 316,
                                  .bigFlashHold = 15_ticks,
                                  .bigFlashOverFrameBars = true});
  for (const Room lookout : {Room::cutRiftLookout01, Room::cutRiftLookout03})
    rooms.describe(lookout, {.weather = Weather::rain, .backdrop = Backdrop::lookout, .rocksHorizon = 64});
  for (const Room ending :
       {Room::cutEndQuibri01, Room::cutEndQuibri02, Room::cutEndQuibri03, Room::cutEndQuibri04})
    rooms.describe(ending, {.sky = Sky::quibriEnding});
}

}  // namespace

void addRiftRooms(Content& content) {
  addMission(content, mission());
  describeRiftRooms(content.rooms);
}

}  // namespace vq
