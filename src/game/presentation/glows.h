#pragma once

#include <optional>

#include "game/core/room_setup.h"
#include "game/presentation/chance.h"
#include "game/presentation/tint.h"

namespace vq {

struct Glow {
  Vec size{32, 32};
  double a1 = 0.65;  ///< Its opacity.
  Colour colourTint = Tint::blue;
  std::optional<Vec> pulseTo = {};  ///< Swells to this size and back.
  bool flicker = false;
  bool ignoreDark = false;  ///< Shines on in a power cut.
  bool noDepth = false;     ///< Takes no notice of night, storm or power cut.
};

/// A soft ellipse of light that is added to the picture.
class Light : public Object {
 public:
  Light(Game& owner, const Glow& settings);

  Glow glow;

  void draw(Draw& draw) override { shine(draw, position, glow.size); }

 protected:
  void shine(Draw& draw, Vec centre, Vec size) const;
  /// Whether there is fog to be lifted out of.
  bool foggy() const;
  /// Comes in front of the fog and the casts, or goes back to where the room put it.
  void lift(bool lifted);

 private:
  std::optional<int> myDepth_;  ///< Set while it is lifted.
};

/// The glow of any lamp, screen or machine. It comes through the dark of night and of storms.
class objLightSm : public Light {
 public:
  explicit objLightSm(Game& owner, const Glow& settings = {});

  void step() override;
  void draw(Draw& draw) override;
  void drawOverlayBegin(Draw& draw) override;

 private:
  void pulse();
  void answerDarkness();
  /// Under the screen filter a glow is drawn over the filtered picture.
  bool filtered() const;

  Vec size_;
  bool growing_ = true;
  Flicker flicker_{this, game};
};

objLightSm& glow(RoomSetup& room, Where where, const Glow& settings);
/// A steady one.
objLightSm& glow(RoomSetup& room, Where where, Vec size, Colour colour, double opacity);

/// The home colony's beacon, seen from outside until the colony is lost.
class objLightColAintro : public objLightSm {
 public:
  explicit objLightColAintro(Game& owner);

  void create() override;
};

/// A lamp that pulses until its key is done, and then shines steady in `lit`.
class objGoalLight : public objLightSm {
 public:
  objGoalLight(Game& owner, Key goal, rt::Colour lit = Tint::teal)
      : objLightSm(owner), goal_(goal), lit_(lit) {}

  void step() override;

 private:
  Key goal_;
  rt::Colour lit_;
};

/// Shines while a broken lamp is lit.
class objLightBroken : public Light {
 public:
  objLightBroken(Game& owner, Handle<rt::Instance> lamp);

  void step() override;

 private:
  Handle<rt::Instance> lamp_;
};

/// Pink until the decontamination has run, then teal by the far door.
class objLightDecon : public Light {
 public:
  explicit objLightDecon(Game& owner) : Light(owner, {.a1 = 0.9, .colourTint = Tint::pink}) {}

  void step() override;
};

class objLightShip : public Light {
 public:
  explicit objLightShip(Game& owner, Colour colour = Tint::blue)
      : Light(owner, {.a1 = 0.6, .colourTint = colour}) {}
};

/// The shuttle's headlight.
class objLightShuttle : public Light {
 public:
  objLightShuttle(Game& owner, Handle<rt::Instance> shuttle);

  void step() override;
  void draw(Draw& draw) override;

 private:
  Handle<rt::Instance> shuttle_;
};

/// Shafts of light across a whole room.
class objLights : public Object {
 public:
  explicit objLights(Game& owner);

  void draw(Draw& draw) override;
};

}  // namespace vq
