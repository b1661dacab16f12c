/*
 * Places a crop that can be scanned, with its key, text and picture taken from one table. crop()
 * finds the row for the kind, hands it to scanItem and, once the research notes are done, adds a
 * CropMark that watches the same key. Those keys are the ones that the agroponics mission counts
 * towards its end.
 */
#include "game/world/domes/agroponics/crop.h"

#include "game/core/depths.h"
#include "game/dialogue/scan_item.h"

namespace vq {
namespace {

struct CropInfo {
  Key key;
  TextName table;
  Sprite sprite;
  Find find;
};

/// In the order of `Crop`.
constexpr CropInfo crops[] = {
    {"agr_plant01b"_key, "obj_agr_plant01"_txt, "sprRadish"_spr, Find::ordinary},
    {"agr_plant02b"_key, "obj_agr_plant02"_txt, "sprPotato"_spr, Find::ordinary},
    {"agr_plant03b"_key, "obj_agr_plant03"_txt, "sprSweetPotato"_spr, Find::questItem},
    {"agr_plant04b"_key, "obj_agr_plant04"_txt, "sprKale"_spr, Find::questItem},
    {"agr_plant05b"_key, "obj_agr_plant05"_txt, "sprSpinach"_spr, Find::ordinary},
    {"agr_plant06b"_key, "obj_agr_plant06"_txt, "sprSoy"_spr, Find::questItem},
    {"agr_plant07b"_key, "obj_agr_plant07"_txt, "sprChickpea"_spr, Find::ordinary},
    {"agr_plant08b"_key, "obj_agr_plant08"_txt, "sprSunflower"_spr, Find::questItem},
    {"agr_plant09b"_key, "obj_agr_plant09"_txt, "sprLeeks"_spr, Find::questItem},
};

/// An arrow over a crop, which turns to a tick once it has been scanned.
class CropMark : public Object {
 public:
  CropMark(Game& owner, Key key) : Object(owner), key_(key) {
    depth = depths::glow - 1;
    frameRate = perTick(0.3);
  }

  void create() override { step(); }
  // Asked again at each step, so the arrow turns to a tick during the visit in which the crop is
  // scanned.
  void step() override { sprite = progress.done(key_) ? "sprCropScanned"_spr : "sprCropWanted"_spr; }

 private:
  Key key_;
};

}  // namespace

void crop(RoomSetup& room, const std::string& spot, Crop kind) {
  // The enum value is the row number: Crop::kale is 3, so crops[3] gives agr_plant04b. Reordering
  // one list without the other would mix up the crops.
  const CropInfo& info = crops[indexOf(kind)];
  scanItem(room, spot.c_str(),
           {.globSet = info.key,
            .sprite = info.sprite,
            .find = info.find,
            .table = info.table,
            .first = kind == Crop::potato ? pages({1, 2, 3}) : pages({1, 3}),
            .animated = true,
            .disableIf = "agr_resNotes01"_key});
  // Decided while the room is set up. The spot radish needs a second spot, radish-mark, in the
  // same room.
  if (room.done("agr_resNotes01"_key)) room.place<CropMark>((spot + "-mark").c_str(), info.key);
}

}  // namespace vq
