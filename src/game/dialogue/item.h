#pragma once

#include <vector>

#include "game/core/fade.h"
#include "game/core/room_setup.h"
#include "game/dialogue/fixture.h"

namespace vq {

struct ItemSettings {
  Key globSet = {};    ///< Unset: it only shows its label.
  Sprite sprite = {};  ///< Unset: it is part of the room's picture.
  TextName table = {};
  TextRef myLabel = {};
  Script first = {};
  Script again = {};
  std::vector<Reactions> emotes = {};

  bool takeMe = false;    ///< The player carries it off after its text.
  bool oneShot = takeMe;  ///< It is gone from the next visit on.
  /// Until this is done, a reading records 2 and is not the last. From then until the next reading the
  /// item goes by its table's second label, if there is one.
  Key allowItem = {};
  Key trackCount = {};  ///< A counter that a one-shot item raises.
  Sound useSound = "sndNothing"_snd;
  Sound refusalSound = useSound;  ///< While `allowItem` is lacking.
  Sound againSound = useSound;    ///< At a re-reading.
  bool animated = false;

  Key killIf = {};     ///< It is there only if this key is not 0 as the room starts.
  Key disableIf = {};  ///< The same for being usable.
  bool disabled = false;
};

/// A thing that is read, or taken, with the confirm press.
class objIntItem : public Fixture {
 public:
  objIntItem(Game& owner, ItemSettings settings);

  std::string name() const override;

 private:
  bool lacking() const { return settings_.allowItem && !progress.done(settings_.allowItem); }
  void touch() override;
  bool readBefore() const override;
  void textClosing() override;
  void textClosed() override;

  void afterUse();
  void carryOff();

  ItemSettings settings_;
  FadeCue take_{this, game, [this] { carryOff(); }, 8_ticks};
};

/// `item(room, "desk", {.globSet = "cla_myDesk"_key});`
objIntItem& item(RoomSetup& room, Where where, ItemSettings settings);

}  // namespace vq
