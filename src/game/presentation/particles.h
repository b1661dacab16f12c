#pragma once

#include "game/core/game.h"

namespace vq {

/// Keeps making particles, at random intervals, from `start` to the end of its room.
class Spawner : public Object {
 protected:
  Spawner(Game& owner, Frames least, Frames most) : Object(owner), least_(least), most_(most) {}

  void start(Frames delay = 2_ticks) { next_.arm(delay); }

  /// Makes one unless there are so many already.
  template <typename Particle, typename... Arguments>
  void emitUpTo(std::size_t most, Vec at, Arguments... arguments) {
    if (world.all<Particle>().size() < most) game.spawnAt<Particle>(at, arguments...);
  }

 private:
  virtual void emit() = 0;
  void run();

  Frames least_;
  Frames most_;
  Timer next_{this, [this] { run(); }};
};

/// Sends birds across the top of the room.
class objCTRLbirds : public Spawner {
 public:
  explicit objCTRLbirds(Game& owner) : Spawner(owner, 15_frames, 45_frames) { start(); }

 private:
  void emit() override;
};

/// Smoke over the burning colony on the last day, and the dust of the falling tower.
class objCTRLsmoke : public Spawner {
 public:
  /// `source` is the colony or the tower. Without one the smoke rises from the spawner.
  explicit objCTRLsmoke(Game& owner, Handle<rt::Instance> source = {});

 private:
  void emit() override;

  Handle<rt::Instance> source_;
};

/// Steam from a broken pipe, with its hiss.
class objCTRLSteam : public Spawner {
 public:
  explicit objCTRLSteam(Game& owner, double vol = usualVolume);

  void create() override;
  void step() override;
  void roomEnd() override;

 private:
  static constexpr double usualVolume = 0.25;

  void emit() override;
  void followVolume();

  double vol_;
  Key awaited_ = {};  ///< What lets the steam through.
  Sound hiss_ = "sndNothing"_snd;
  Timer follow_{this, [this] { followVolume(); }};
};

/// Rocks that float up out of the rift.
class objEndRocksCTRL : public Spawner {
 public:
  explicit objEndRocksCTRL(Game& owner) : Spawner(owner, 2_frames, 8_frames) { start(); }

 private:
  void emit() override;
};

/// Swells, drifts and thins out.
class Puff : public Object {
 public:
  void step() override;

 protected:
  Puff(Game& owner, Sprite picture, Ticks life);

 private:
  bool fading_ = false;
};

class objColSmoke : public Puff {
 public:
  objColSmoke(Game& owner, int inDepth, Vec drift);
};

class objCav2Steam03 : public Puff {
 public:
  explicit objCav2Steam03(Game& owner);
};

class Bird : public Object {
 public:
  Bird(Game& owner, Sprite picture);

  void step() override;

 private:
  void turn();

  Timer turn_{this, [this] { turn(); }};
};

class RisingRock : public Object {
 public:
  explicit RisingRock(Game& owner);
};

}  // namespace vq
