#pragma once

#include <array>

#include "game/core/room_setup.h"
#include "game/core/scenery.h"
#include "game/player/interactable.h"

namespace vq {

/// A thing that is operated by giving the first answer to its question. Its state is its key.
///
///     switchAt(room, "panel", {.globSet = com_secPanel1, .sprOrig = "sprSecPanel1"_spr,
///                              .sprOK = "sprSecPanel1un"_spr, .useSound = sndDoorLock_open});
struct Switch {
  static constexpr int oneShot = 0;
  static constexpr int onOff = 1;

  Key globSet = {};
  int toggle = oneShot;  ///< Or `onOff`, or the number of states to cycle through, 2 to 5.
  Sprite sprOrig = {};
  Sprite sprOK = {};
  std::array<Sprite, 5> sprStates = {};  ///< A cycled switch's, in place of those two.
  bool animateMe = false;                ///< `sprOK` plays once and holds its last frame.
  double rate = 0.3;                     ///< Animation frames a tick.
  Sound useSound = "sndNothing"_snd;
  Sound useSoundOff = "sndNothing"_snd;
  bool rebuildMPgrid = false;  ///< It moves blocks.
  bool noDepth = false;        ///< It is not sorted against the player.
  bool checkY = false;         ///< It takes the room's perspective.

  TextName table = {};  ///< Unset: `obj_` and the key's name.
  TextRef myLabel = {};
  /// Unset: the table's first block, or for a switch that goes round the page of its state; then yes or
  /// no, unless the table has answers.
  Script first = {};
  Script again = {};  ///< At key 1. Unset: a one-shot's reminder, else `first`.
};

class objParSwitch : public Interactable, public DepthSorting {
 public:
  objParSwitch(Game& owner, Switch settings);

  const Switch& settings() const { return settings_; }

  void create() override;
  void step() override;
  void endStep() override;
  void animationEnd() override;

 private:
  bool cycled() const { return settings_.toggle > Switch::onOff; }
  void touch() override;
  bool readBefore() const override { return !cycled() && progress.done(globSet); }
  void compose(Talk& talk) override;
  void answered(Choice choice) override;
  void textClosed() override;
  void takeEffect();
  void showState();

  Switch settings_;
  Timer result_{this, [this] { takeEffect(); }};
};

objParSwitch& switchAt(RoomSetup& room, Where where, Switch settings);

}  // namespace vq
