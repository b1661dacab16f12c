#pragma once

#include <vector>

#include "game/core/room_setup.h"
#include "game/dialogue/fixture.h"

namespace vq {

/// What a scan turns up. Each sounds different.
enum class Find {
  ordinary,
  questItem,   ///< A part: one fewer is left to find in the mission under way.
  questItem2,  ///< Sounds like a part, and counts for nothing.
  bodyItem,
  secondItem,
};

/// What the picture does at the end of its animation, which waits for `disableIf`.
enum class AnimStop { none, hold, goOnWithSpr2 };

/// What a thing is called once it has been read.
enum class Renamed {
  never,
  otherLabel,  ///< The second label of its table.
  lookAt,      ///< Its name after "Look at".
};

struct ScanSettings {
  Key globSet = {};
  Sprite sprite = {};  ///< Unset: it is part of the room's picture.
  Sprite taken = {};   ///< What is left once it has been found and carried off.
  Find find = Find::ordinary;
  TextName table = {};
  TextRef myLabel = {};
  Renamed renamed = Renamed::never;
  Script first = {};  ///< It is written after the scan has been counted.
  Script again = {};
  bool lookAgain = static_cast<bool>(again);  ///< The confirm press reads it again.
  std::vector<Reactions> emotes = {};

  bool trackAns = false;
  Key trackVar = {};     ///< A second key for the tracked answer.
  Key trackCount = {};   ///< A counter that the scan raises.
  bool oneShot = false;  ///< It is gone once it has been read.

  bool animated = false;
  AnimStop animStop = AnimStop::none;
  Sprite spr2 = {};
  Sound useSound = "sndNothing"_snd;   ///< Plays as the awaited animation starts.
  Sound useSound2 = "sndNothing"_snd;  ///< A loop that ends with the room.

  Key killIf = {};     ///< It is there only if this key is not 0 as the room starts.
  Key disableIf = {};  ///< The same for being usable.
  bool disabled = false;
  bool hideMe = false;  ///< It is not seen while it is disabled.
};

/// A thing that is nameless until the player has held the scanner on it.
class objScanItem : public Fixture {
 public:
  objScanItem(Game& owner, ScanSettings settings);

  std::string name() const override;
  const ScanSettings& settings() const { return settings_; }
  bool scanned() const { return flashed_ || progress.touched(globSet); }

  void create() override;
  void animationEnd() override;
  void roomEnd() override;

 private:
  friend class Inspector;

  void touch() override;
  void left() override;
  void answered(Choice choice) override;
  void textClosed() override;

  std::string unknownLabel() const;
  void offerRereading();
  void begin();
  void runMeter();
  void complete();
  void abort();
  void resetMeter();
  void countPart();
  void report();
  void showTaken();

  ScanSettings settings_;
  bool running_ = false;  ///< The scan under way is this item's.
  bool flashed_ = false;
  int scanFrames_ = 0;
};

/// `scanItem(room, "tarp", {.globSet = "com_tarp1"_key, .sprite = "sprTarp"_spr});`
objScanItem& scanItem(RoomSetup& room, Where where, ScanSettings settings);

/// The white flash that ends a scan.
class objScreenFlash : public Object {
 public:
  explicit objScreenFlash(Game& owner);

  void step() override;
  void draw(Draw& draw) override;

 private:
  Timer hold_{this};
};

}  // namespace vq
