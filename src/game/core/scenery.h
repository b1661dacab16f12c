#pragma once

#include <optional>

#include "game/core/game.h"

namespace vq {

/// How something sorts against the player, whose depth never changes. A second base of what sorts.
struct DepthSorting {
  bool noDepth = false;  ///< Keeps the depth that it was given.
  bool keepTop = false;  ///< Stays close to the player, whatever `keepAbove` says.
  /// What it stays just in front of, like a cup on its table.
  std::optional<Handle<rt::Instance>> keepAbove;
  bool keepTrack = false;       ///< With `keepAbove`: comes in front of the player when they pass behind.
  std::optional<int> maxDepth;  ///< Never further in front than one before this.
  bool debugDepth = false;      ///< Logs every sorting.

  /// Sets the depth of `self`. Run it in `step`, and with `keepAbove` again in `endStep`, when the
  /// other piece has settled.
  void scr_TrackDepth(Game& game, rt::Instance& self) const;

 protected:
  /// The rule of light scenery, which knows neither `keepTrack` nor `maxDepth`.
  void trackDepthSimply(Game& game, rt::Instance& self) const;

 private:
  std::optional<int> depthBeside(const rt::Instance& player, const rt::Instance& self) const;
};

/// A picture that the player walks in front of and behind.
class Scenery : public Object, public DepthSorting {
 public:
  explicit Scenery(Game& owner, Sprite picture = {}) : Object(owner) { sprite = picture; }

  void step() override { scr_TrackDepth(game, *this); }
  void endStep() override;
};

/// Scenery that tap-to-move paths go round. It stops nobody who walks by keys or pad.
class objNonSol : public Scenery {
 public:
  using Scenery::Scenery;
};

class objDroneL1 : public objNonSol {
 public:
  explicit objDroneL1(Game& owner) : objNonSol(owner, "sprDroneL1"_spr) { debugDepth = true; }
};

/// Scenery that is no obstacle, and animates if its picture has frames.
class objNonLiq : public Scenery {
 public:
  objNonLiq(Game& owner, Sprite picture);

  void step() override { trackDepthSimply(game, *this); }
};

class objParAnim : public Scenery {
 public:
  objParAnim(Game& owner, Sprite picture) : Scenery(owner, picture) { frameRate = perTick(0.3); }
};

/// Puts the props of the room's picture into the room.
void spawnProps(Game& game);

}  // namespace vq
