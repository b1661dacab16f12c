#pragma once

#include <functional>

#include "game/core/game.h"

namespace vq {

enum class FadeColour { black, white };

/// What all screen fades share. The one frame on which a fade is nine tenths dark is its signal, by
/// which every room change is timed.
class Fade : public Object {
 public:
  enum class Phase { waiting, darkening, clearing, holding };

  explicit Fade(Game& owner);

  Phase fadeMe = Phase::waiting;

  bool signalling() const { return fadeMe == Phase::darkening && rt::equal(alpha, 0.9); }

 protected:
  void darken(double ratePerTick);

 private:
  Timer begin_{this, [this] { fadeMe = Phase::darkening; }};
};

/// A fade that covers the screen, survives the room change and clears in the next room.
class CoverFade : public Fade {
 public:
  CoverFade(Game& owner, Colour colour);

  void step() override;
  void drawOverlay(Draw& draw) override;
  void roomEnd() override;

 protected:
  virtual double darkeningRate() const { return 0.1; }
  virtual double clearingRate() const { return 0.2; }
  virtual bool givesControlBack() const { return true; }

  Timer clear_{this, [this] { fadeMe = Phase::clearing; }};
  Timer arrive_{this, [this] { arrive(); }};

 private:
  void arrive();
};

class objFadeOut : public CoverFade {
 public:
  explicit objFadeOut(Game& owner);

  void roomStart() override;

 private:
  double darkeningRate() const override;

  Timer blackoutCheck_;
};

class objFadeOutW : public CoverFade {
 public:
  explicit objFadeOutW(Game& owner) : CoverFade(owner, rt::white) {}

  void roomStart() override;

 private:
  double clearingRate() const override;
  bool givesControlBack() const override;
};

/// A fade's clock without its picture: it opens the room `fadeTo`.
class objFadeOutTitle : public Fade {
 public:
  using Fade::Fade;

  void step() override;

 private:
  Timer leave_{this, [this] { game.goTo(state.fadeTo); }};
};

/// A black cover under the interface that waits, clears once and goes.
class objFadeIn : public Object {
 public:
  explicit objFadeIn(Game& owner, Frames wait = 45_ticks, double stepPerFrame = 0.1);

  void step() override;
  void draw(Draw& draw) override;

 private:
  Timer wait_{this};
  double step_;
};

class objFadeInTitle : public objFadeIn {
 public:
  explicit objFadeInTitle(Game& owner) : objFadeIn(owner, 8_ticks, 0.05) {}
};

/// Covers everything for the rest of the game, on the way to a restart.
class objBlackout : public Object {
 public:
  explicit objBlackout(Game& owner);

  void drawOverlay(Draw& draw) override;
};

/// Null when there is none of that colour.
Fade* findFade(Game& game, FadeColour colour = FadeColour::black);
/// Creates the fade unless it exists.
void startFade(Game& game, FadeColour colour = FadeColour::black);
inline bool anyFade(Game& game) { return game.world.exists<Fade>(); }

/// "Fade, wait for the signal, count down, act", as a member of the object that acts.
class FadeCue {
 public:
  FadeCue(rt::Instance* owner, Game& game, std::function<void()> action, Frames delay = 15_ticks);

  /// If set, it is asked at the signal whether to go on.
  std::function<bool()> atSignal;

  /// Starts the fade or joins the one that is darkening. If that one is past its signal, a new one
  /// is started as soon as it has gone. Does nothing while the cue is pending.
  void start(FadeColour colour = FadeColour::black);
  /// From `start` until the action has run.
  bool pending() const { return watch_.running() || countdown_.running(); }

 private:
  void watch();

  Game& game_;
  Frames delay_;
  FadeColour colour_ = FadeColour::black;
  Timer watch_;
  Timer countdown_;
};

}  // namespace vq
