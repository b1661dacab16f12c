#pragma once

#include "game/core/game.h"
#include "game/presentation/particles.h"

// The signal tower coming down, in the last of the scenes that follow the terminal.

namespace vq {

/// The tower, seen from the debris field: it plays its fall once, jitters from side to side and sinks.
class objCutComms2Tower : public Object {
 public:
  explicit objCutComms2Tower(Game& owner);

  void animationEnd() override;

 private:
  /// Half-pixel steps, drawn afresh for each swing, so that the tower wanders as it shakes.
  double swing();

  Timer left_{this, [this] { lurch(-1); }};
  Timer right_{this, [this] { lurch(1); }};
  Timer sink_{this, [this] { sink(); }};

  void lurch(int side);
  void sink();
};

/// Lets lumps of the tower drop across its top while it stands, and where it stands once it is gone.
class objcCTRLchunks : public Spawner {
 public:
  static constexpr std::size_t most = 12;

  explicit objcCTRLchunks(Game& owner) : Spawner(owner, 8_frames, 10_frames) { start(); }

 private:
  void emit() override;
};

/// One lump. It falls in its picture, not in the room, and is gone in under two seconds.
class objCutCom2Chunks : public Object {
 public:
  static constexpr Ticks life = 50_ticks;

  explicit objCutCom2Chunks(Game& owner);

 private:
  void advance();

  Timer frame_{this, [this] { advance(); }};
};

}  // namespace vq
