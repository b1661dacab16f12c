#include "game/content.h"

#include "game/core/boot.h"
#include "game/player/passages.h"

namespace vq {

Content loadContent(const std::string& assetFolder) {
  Content content{.rooms = {}, .texts = TextLibrary::load(assetFolder + "/text")};
  Rooms& rooms = content.rooms;
  addBootRooms(rooms);
  addPassageRooms(rooms);
  return content;
}

}  // namespace vq
