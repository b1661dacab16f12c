#include "game/world/rift/rift.h"

#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

MissionDef mission() {
  return {
      .mission = {Site::rift},
      .start = {"riftMain"_room, {76, 378}},
      .missionCP2 = "riftMain"_room,
      .missionAudio = SoundGroup::rift,
      .doneKey = {},
      .date = "goodbye_00"_room,
      .occasion = {16},
      .flushes = {{.room = "cutEndQuibri00"_room, .next = "cutEndQuibri01"_room}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the rift and the ending that it leads to.
void describeRiftRooms(Rooms& rooms) {
  rooms.describe("riftMain"_room, {.weather = Weather::rain,
                                   .layerSpeeds = {{4, {-0.2, 0}}, {5, {-0.33, 0}}, {6, {-0.5, 0}}},
                                   .backdrop = Backdrop::plain,
                                   .risingRocks = true,
                                   .rocksHeight = 365,
                                   .rocksAfter = "rft_tr0"_key,
                                   .rocksHorizon = 350,
                                   .boltHeight = 316,
                                   .bigFlashHold = 15_ticks,
                                   .bigFlashOverFrameBars = true});
  for (const Room lookout : {"cutRiftLookout01"_room, "cutRiftLookout03"_room})
    rooms.describe(lookout, {.weather = Weather::rain, .backdrop = Backdrop::lookout, .rocksHorizon = 64});
  for (const Room ending :
       {"cutEndQuibri01"_room, "cutEndQuibri02"_room, "cutEndQuibri03"_room, "cutEndQuibri04"_room})
    rooms.describe(ending, {.sky = Sky::quibriEnding});
}

}  // namespace

void addRiftRooms(Content& content) {
  addMission(content, mission());
  describeRiftRooms(content.rooms);
}

}  // namespace vq
