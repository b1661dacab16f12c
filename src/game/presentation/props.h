#pragma once

#include <optional>
#include <span>

#include "game/core/scenery.h"

namespace vq {

/// An animation that plays, rests and plays again, with a sound on one of its frames.
class objParEnviron : public Scenery {
 public:
  struct Cue {
    int onFrame;                    ///< An animation that steps over it stays silent.
    std::span<const Sound> sounds;  ///< One is picked each time.
  };

  objParEnviron(Game& owner, Sprite picture, std::optional<Cue> cue = {});

  bool fastLoop = false;  ///< Plays again at once.

  void step() override;
  void animationEnd() override;

 private:
  void restart();
  void sound();

  std::optional<Cue> cue_;
  bool playNow_ = false;  ///< A cue is under way.
  Timer restart_{this, [this] { restart(); }};
};

class objRubbleFall01 : public objParEnviron {
 public:
  explicit objRubbleFall01(Game& owner);
};

class objRubbleFall02 : public objParEnviron {
 public:
  explicit objRubbleFall02(Game& owner);
};

/// A tube that hangs by its wire and strikes now and then, by day and while it has power.
class objBrokenLight01 : public Object {
 public:
  explicit objBrokenLight01(Game& owner);

 private:
  void toggle();

  Timer toggle_{this, [this] { toggle(); }};
};

/// Specks that drift in the light.
class Motes : public Object {
 public:
  void draw(Draw& draw) override;

 protected:
  Motes(Game& owner, Sprite picture, double framesPerTick);
};

class objDust1 : public Motes {
 public:
  explicit objDust1(Game& owner) : Motes(owner, "sprDust1"_spr, 0.3) {}
};

class objSpores1 : public Motes {
 public:
  explicit objSpores1(Game& owner) : Motes(owner, "sprSpores1"_spr, 0.15) {}
};

/// A wall panel that comes alive on the first day.
class objHallEPanel : public Object {
 public:
  using Object::Object;

  void create() override;
};

class objTerEntTubeShine : public Object {
 public:
  explicit objTerEntTubeShine(Game& owner);
};

/// Smoke so far beyond a window that it keeps pace with the player.
class objOutsideSmoke01 : public Object {
 public:
  explicit objOutsideSmoke01(Game& owner);

  void step() override;
};

class objPuddleAnim1 : public objParAnim {
 public:
  /// With a colour it is a still spill.
  explicit objPuddleAnim1(Game& owner, std::optional<Colour> colourMe = {});
};

}  // namespace vq
