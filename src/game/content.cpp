#include "game/content.h"

#include "game/core/boot.h"
#include "game/player/passages.h"
#include "game/story/rooms.h"

namespace vq {

Content loadContent(const std::string& assetFolder) {
  Content content{.rooms = {}, .texts = TextLibrary::load(assetFolder + "/text")};
  Rooms& rooms = content.rooms;
  addBootRooms(rooms);
  addStoryRooms(rooms);
  addPassageRooms(rooms);
  return content;
}

}  // namespace vq
