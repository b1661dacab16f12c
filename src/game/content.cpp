#include "game/content.h"

#include "game/control/boot.h"
#include "game/dates/rooms.h"
#include "game/player/passages.h"
#include "game/save/save_rooms.h"
#include "game/scenes/scenes.h"
#include "game/story/loader.h"
#include "game/story/rooms.h"
#include "game/ui/title.h"
#include "game/world/colony_b/housing/housing.h"
#include "game/world/colony_b/medical/medical.h"
#include "game/world/colony_b/servers/server_wing.h"
#include "game/world/comms/hub/hub.h"
#include "game/world/comms/relay/relay.h"
#include "game/world/comms/tower/tower.h"
#include "game/world/domes/agroponics/agroponics.h"
#include "game/world/domes/habitat/habitat.h"
#include "game/world/domes/research/research.h"
#include "game/world/engine/engine.h"
#include "game/world/home/home.h"
#include "game/world/mines/lab/lab.h"
#include "game/world/mines/mine/mine.h"
#include "game/world/mines/refinery/refinery.h"
#include "game/world/rift/rift.h"

namespace vq {

Content loadContent(const std::string& assetFolder) {
  Content content{.rooms = {}, .missions = {}, .texts = TextLibrary::load(assetFolder + "/text")};
  Rooms& rooms = content.rooms;
  addBootRooms(rooms);
  addStoryRooms(rooms);
  addDateRooms(rooms);
  addPassageRooms(rooms);
  addSaveRooms(rooms);
  addTitleRoom(rooms);
  addHomeRooms(rooms);
  addRelayRooms(content);
  addTowerRooms(content);
  addRelayHubRooms(content);
  addMineRooms(content);
  addRefineryRooms(content);
  addLabRooms(content);
  addServerWingRooms(content);
  addMedicalWingRooms(content);
  addHousingRooms(content);
  addAgroponicsRooms(content);
  addResearchDomeRooms(content);
  addHabitatRooms(content);
  addEngineRooms(content);
  addRiftRooms(content);
  addMissionFlushRooms(content);
  addOpeningScenes(rooms);
  addFlightScenes(rooms);
  addDailyScenes(rooms);
  return content;
}

}  // namespace vq
