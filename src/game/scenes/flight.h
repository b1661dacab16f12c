#pragma once

#include "game/core/game.h"

// What flies, and what is flown past.

namespace vq {

/// The way that the shuttle points on the screen, as a sign.
enum class Heading { home = -1, out = 1 };

constexpr double signOf(Heading heading) { return static_cast<double>(heading); }

/// The shuttle in flight, which the player steers between the room's blocks.
class objIntroShuttle : public Object {
 public:
  objIntroShuttle(Game& owner, Heading heading);

  void create() override;
  void step() override;
  void roomEnd() override;

 private:
  Vec steering() const;
};

/// Colony A on the horizon, with its beacon.
class objIntroColA : public Object {
 public:
  /// `drift` is in pixels a tick.
  explicit objIntroColA(Game& owner, double drift = 0);

  /// Shows the ruin, if the colony has been lost by then.
  Timer checkDamage{this, [this] {
                      if (progress.done("rft_tr0"_key)) sprite = "sprIntroColA_broken"_spr;
                    }};

  void create() override;
  void endStep() override;

 private:
  Handle<rt::Instance> beacon_;
};

class objColAExplode : public Object {
 public:
  explicit objColAExplode(Game& owner);

  void animationEnd() override { remove(); }
};

/// Rain in front of a close shot. It stays away on the day of the ship.
class objCutRain : public Object {
 public:
  using Object::Object;

  void create() override;
  void draw(Draw& draw) override;
};

}  // namespace vq
