#include "game/content.h"

#include "game/control/boot.h"
#include "game/dates/rooms.h"
#include "game/player/passages.h"
#include "game/save/save_rooms.h"
#include "game/scenes/scenes.h"
#include "game/story/rooms.h"
#include "game/ui/title.h"
#include "game/world/colony_b/server_wing.h"
#include "game/world/comms/relay.h"
#include "game/world/domes/agroponics.h"
#include "game/world/home/home.h"
#include "game/world/mines/mine.h"

namespace vq {

Content loadContent(const std::string& assetFolder) {
  Content content{.rooms = {}, .texts = TextLibrary::load(assetFolder + "/text")};
  Rooms& rooms = content.rooms;
  addBootRooms(rooms);
  addStoryRooms(rooms);
  addDateRooms(rooms);
  addPassageRooms(rooms);
  addSaveRooms(rooms);
  addTitleRoom(rooms);
  addHomeRooms(rooms);
  addRelayRooms(rooms);
  addMineRooms(rooms);
  addAgroponicsRooms(rooms);
  addServerWingRooms(rooms);
  addOpeningScenes(rooms);
  addFlightScenes(rooms);
  addDailyScenes(rooms);
  return content;
}

}  // namespace vq
