#pragma once

#include "game/core/game.h"

namespace vq {

/// Rain or snow over the whole view, in the rooms whose weather it is.
class objBGweather : public Object {
 public:
  explicit objBGweather(Game& owner);

  void step() override;
  void draw(Draw& draw) override;

 private:
  bool goRain_;
  bool goSnow_;
};

struct Splashes {
  bool rainSplash = false;            ///< Rain bounces off the player's suit.
  Handle<rt::Instance> shuttle = {};  ///< And off this hull.
  bool rainPuddles = false;           ///< Splashes rush by on the ground under a flight.
};

class objPlayerSFX : public Object {
 public:
  objPlayerSFX(Game& owner, const Splashes& splashes);

 private:
  void begin(const Splashes& splashes);
  void splashSmall();
  void splashLarge();
  void cyclePuddles();
};

/// A splash that loops from a frame of its own, so that no two keep time.
class Splash : public Object {
 protected:
  Splash(Game& owner, Sprite picture, double framesPerTick);
};

/// Left behind by the shuttle in flight.
class PassingSplash : public Splash {
 public:
  PassingSplash(Game& owner, Sprite picture, double pixelsPerTick);

  void step() override;
};

/// Already on the ground as a flight begins.
class objAgr1splash1 : public PassingSplash {
 public:
  explicit objAgr1splash1(Game& owner) : PassingSplash(owner, "sprRainSplash1"_spr, 4) {}
};

/// Stands on the ground, and sorts against the player.
class objRainSplash2 : public Splash {
 public:
  explicit objRainSplash2(Game& owner) : Splash(owner, "sprRainSplash2"_spr, 0.6) {}

  void step() override;
};

/// Runs along a roof or a ledge.
class objRainSplashGen : public Splash {
 public:
  explicit objRainSplashGen(Game& owner) : Splash(owner, "sprRainSplashGen"_spr, 0.6) {}
};

}  // namespace vq
