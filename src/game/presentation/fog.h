#pragma once

#include "game/core/game.h"

namespace vq {

/// A texture of haze that is added to every room, from the logo to the end of the game.
class Fog : public Object {
 public:
  Timer fadeIn{this, [this] { rate_ = perTick(0.005); }};
  Timer fadeOut{this, [this] { rate_ = perTick(-0.05); }};

  void step() override;
  /// Stores where the texture stands in the view.
  void savePhase();

 protected:
  /// Each fog's share of the state.
  struct Look {
    const char* name;
    Sprite texture;
    int depth;
    double State::*opacity;
    double fullOpacity;
    Vec State::*phase;
  };

  Fog(Game& owner, const Look& look);

  void drawTexture(Draw& draw, Colour colour, double strength);
  const RoomTraits& traits() const;
  bool nightAtHome() const;
  /// The home base itself at night, and no scene, date or title that is shown in its place.
  bool walkingAtNight() const;

 private:
  Look look_;
  Vec tileOffset_{-16, -16};
  bool transitionOffsetApplied_ = false;
  double rate_ = 0;
};

class objFogBurn : public Fog {
 public:
  explicit objFogBurn(Game& owner);

  void draw(Draw& draw) override;
};

/// Also lays the night's cast over the home base.
class objFogDodge : public Fog {
 public:
  explicit objFogDodge(Game& owner);

  void draw(Draw& draw) override;
};

/// Lets the fog run on without a jump from the title's pan into the first card.
void Fog_SaveTransitionPhase(Game& game);

}  // namespace vq
