#pragma once

#include "game/core/game.h"

namespace vq {

/// Thunder heard from indoors. It follows the player from room to room until the storm is over.
class objThunderSFX : public Object {
 public:
  explicit objThunderSFX(Game& owner);

  bool quiet = false;
  bool rumbleMe = true;

  void roomStart() override;
  void roomEnd() override;

 private:
  void roll();

  Sound sound_ = "sndNothing"_snd;
  Timer thunder_{this, [this] { roll(); }};
};

/// Flashes the screen white now and then, with thunder and, under an open sky, a bolt.
class objLightning1 : public Object {
 public:
  explicit objLightning1(Game& owner);

  void roomStart() override;
  void step() override;
  void draw(Draw& draw) override;
  void drawOverlay(Draw& draw) override;

 private:
  void flash();

  double blink_ = 0;
  bool blinkFast_ = false;
  bool throughWindows_ = false;  ///< The flash lies behind the room's walls.
  Sound sound_ = "sndThunderM"_snd;
  Timer flash_{this, [this] { flash(); }};
  Timer hold_{this};
  Timer thunder_{this, [this] {
                   if (!game.mixer.playing(sound_)) game.playEffect(sound_);
                 }};
};

class objLightning : public Object {
 public:
  explicit objLightning(Game& owner);

  void animationEnd() override { remove(); }
};

/// Plays the storm scenes' patterns of vibration.
class objGUIRumble : public Object {
 public:
  using Object::Object;

  void roomStart() override;
  void roomEnd() override;

 private:
  void vibrate(Ticks from, Ticks to, double strength);
};

}  // namespace vq
