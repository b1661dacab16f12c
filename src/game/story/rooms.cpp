/*
 * Registers the story's rooms: the loader's, the occasion on the first morning, and one holding
 * the mission interface with its cursor.
 */
#include "game/story/rooms.h"

#include "game/core/room_setup.h"
#include "game/story/loader.h"
#include "game/story/mission_map.h"

namespace vq {

void addStoryRooms(Rooms& rooms) {
  addLoadingRooms(rooms);
  rooms.meet(Occasion{firstDay, DayTime::morning});
  rooms.add("missionSelect"_room, [](RoomSetup& room) {
    room.add<objMissionUI>();
    room.add<objMissionCursor>();
  });
}

}  // namespace vq
