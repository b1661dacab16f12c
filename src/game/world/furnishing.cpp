/*
 * Fills in the settings for things to scan and passes them to scanItem(), placing a separate glint
 * with some of them. A thing and its glint are tied only by the progress key: the glint checks it
 * at every step and removes itself once it is touched.
 */
#include "game/world/furnishing.h"

#include "game/dialogue/hotspot.h"

namespace vq {
namespace {

class Glint : public objHotspotGlow {
 public:
  Glint(Game& owner, Key key) : objHotspotGlow(owner), key_(key) {}

  void step() override {
    if (progress.touched(key_)) remove();
  }

 private:
  Key key_;
};

}  // namespace

ScanSettings part(Key key, Sprite sprite, Sprite taken) {
  const auto report = [](Talk& talk) { talk.all().partsLeft(); };
  return {.globSet = key,
          .sprite = sprite,
          .taken = taken,
          .find = Find::questItem,
          .first = report,
          .animated = true};
}

void glint(RoomSetup& room, Where thing, Key key) {
  // A thing at "table" needs a spot called "table-glint" in the room. The thing must therefore
  // stand at a named spot.
  if (!room.touched(key)) room.place<Glint>(fmt::format("{}-glint", thing.spot).c_str(), key);
}

objScanItem& glinting(RoomSetup& room, Where where, const ScanSettings& settings) {
  objScanItem& thing = scanItem(room, where, settings);
  // Asked only after scanItem(), because the finished thing is what knows whether it is disabled.
  if (!thing.disabled()) glint(room, where, settings.globSet);
  return thing;
}

objScanItem& thing(RoomSetup& room, Where where, Key key, Sprite sprite, Find find) {
  return scanItem(room, where, {.globSet = key, .sprite = sprite, .find = find, .animated = true});
}

objScanItem& glintingThing(RoomSetup& room, Where where, Key key, Sprite sprite, Find find) {
  return glinting(room, where, {.globSet = key, .sprite = sprite, .find = find, .animated = true});
}

objScanItem& note(RoomSetup& room, Where where, Key key, Sprite sprite) {
  return scanItem(room, where, {.globSet = key, .sprite = sprite, .again = pages({0, 1})});
}

}  // namespace vq
