#pragma once

#include "game/core/game.h"
#include "game/presentation/chance.h"

namespace vq {

/// A cold colour over the whole picture. With the screen filter's option on it is laid over the
/// finished world picture, and otherwise drawn into it.
class Cast : public Object {
 public:
  bool makeDark = true;

  void draw(Draw& draw) override;
  void drawOverlayBegin(Draw& draw) override;

 protected:
  Cast(Game& owner, rt::Blend blend, double opacity);

 private:
  rt::Blend blend_;
};

/// A power cut. In colony block B it lifts once the room's circuit is mended, and hides the layer at
/// `depths::litLayer` until then.
class objFXdark : public Cast {
 public:
  explicit objFXdark(Game& owner) : Cast(owner, rt::Blend::multiply, 0.8) {}

  void roomStart() override;
  void step() override;

 private:
  void restorePower();
  void stutter();
  void showLitLayer(bool shown);

  Key awaited_;  ///< The repair that can be made in this very room.
  Timer stutter_{this, [this] { stutter(); }};
};

class objFXdim : public Cast {
 public:
  explicit objFXdim(Game& owner) : Cast(owner, rt::Blend::add, 0.5) {}
};

/// Lights that keep failing. At home it stays only during the two storms.
class objFXflicker : public Cast {
 public:
  explicit objFXflicker(Game& owner) : Cast(owner, rt::Blend::multiply, 0.5) {}

  void create() override;

 private:
  Flicker flicker_{this, game};
};

/// Darkness that swells and ebbs over the room.
class objFXlightPulse : public Object {
 public:
  explicit objFXlightPulse(Game& owner, double a1 = 0.9);

  void step() override;
  void draw(Draw& draw) override;

 private:
  double peak_;
  double rate_ = 0;
};

/// The white of an explosion, clearing.
class objBigFlash : public Object {
 public:
  using Object::Object;

  void create() override;
  void step() override;
  void drawOverlay(Draw& draw) override;

 private:
  bool fade_ = false;
  Timer hold_{this, [this] { fade_ = true; }};
};

}  // namespace vq
