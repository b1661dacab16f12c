/*
 * Builds the content that a run of the game is given: the texts from the asset folder, the
 * achievements, and the rooms that one registration function after another adds. The functions
 * come in two shapes. Those that take the whole Content can also add missions, while the others
 * see just its rooms. A single helper calls both kinds and clears the current occasion after each,
 * so the order of the calls settles the order of registration but carries no occasion across.
 */
#include "game/content.h"

#include <type_traits>

#include "game/control/boot.h"
#include "game/dates/rooms.h"
#include "game/player/passages.h"
#include "game/save/save_rooms.h"
#include "game/scenes/closing.h"
#include "game/scenes/scenes.h"
#include "game/story/loader.h"
#include "game/ui/title.h"
#include "game/world/achievements.h"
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
  Content content{.rooms = {},
                  .missions = {},
                  .texts = TextLibrary::load(assetFolder + "/text"),
                  .achievements = achievements()};
  // Each part says when the story meets its rooms; none takes that over from the part before.
  const auto part = [&content](auto add) {
    // The choice falls at compile time from the function's parameter: one that accepts a Content&
    // gets everything, and any other must accept the rooms.
    if constexpr (std::is_invocable_v<decltype(add), Content&>)
      add(content);
    else
      add(content.rooms);
    // An occasion set inside `add` would otherwise stick to the rooms of the next part.
    content.rooms.meet(std::nullopt);
  };
  part(addBootRooms);
  part(addLoadingRooms);
  part(addDateRooms);
  part(addPassageRooms);
  part(addSaveRooms);
  part(addTitleRoom);
  part(addHomeRooms);
  part(addRelayRooms);
  part(addTowerRooms);
  part(addRelayHubRooms);
  part(addMineRooms);
  part(addRefineryRooms);
  part(addLabRooms);
  part(addServerWingRooms);
  part(addMedicalWingRooms);
  part(addHousingRooms);
  part(addAgroponicsRooms);
  part(addResearchDomeRooms);
  part(addHabitatRooms);
  part(addEngineRooms);
  part(addRiftRooms);
  part(addMissionFlushRooms);
  part(addOpeningScenes);
  part(addFlightScenes);
  part(addDailyScenes);
  part(addLastDayTalks);
  part(addClosingScenes);
  return content;
}

}  // namespace vq
