#include "rooms_to_come.h"

#include <algorithm>

#include "game/content.h"
#include "support/folders.h"

namespace vq::test {
namespace {

// clang-format off
constexpr Room roomsToCome[] = {
    // Later visits to the first domes
    "cutAgroMach2_2"_room, "cutAgroMach2_3"_room, "cutAgroMach3_0"_room,
    // The endings
    "cut_day16_end04"_room, "cut_day16_end05"_room, "cut_day16_final01"_room,
    // The demonstration and the developer rooms
    "demo1"_room, "demoEnd"_room, "titleDemo"_room, "titleSkip2"_room,
};
// clang-format on

/// The texts of the demonstration's last card.
constexpr Room noRooms[] = {"dateEnd1"_room, "dateEnd2"_room, "dateEnd2a"_room, "dateEnd3"_room};

}  // namespace

bool stillToCome(Room room) { return std::ranges::count(roomsToCome, room) > 0; }

bool namesNoRoom(Room room) { return std::ranges::count(noRooms, room) > 0; }

const Content& contentWithStandIns() {
  static const Content content = [] {
    Content built = loadContent(support::bakedFolder());
    for (const Room room : roomsToCome)
      if (!built.rooms.has(room)) built.rooms.add(room, [](RoomSetup&) {});
    return built;
  }();
  return content;
}

}  // namespace vq::test
