#pragma once

#include <optional>
#include <vector>

#include "game/core/fade.h"

namespace vq {

/// The loader: swaps the sound groups that its room calls for, readies the next room's pictures, and
/// then moves on, unless something else in the room is there to do that.
class objAudMissCTRL : public Object {
 public:
  using Object::Object;

  bool handedOn() const { return phase_ == Phase::handedOn; }

  void create() override;
  void step() override;
  void draw(Draw& draw) override;
  void roomEnd() override;

 private:
  friend class Inspector;

  enum class Phase { waiting, swapping, handedOn };

  struct Swap {
    std::vector<int> load;
    std::vector<int> unload;
  };

  Swap groupsOfRoom() const;
  Swap groupsOfHome() const;
  void startSwap();
  bool swapped() const;
  void handOn();
  void chooseHomeRoute();
  void chooseMissionRoute();
  void resumeSounds();
  void leave();

  Phase phase_ = Phase::waiting;
  Swap swap_;
  std::optional<Room> whichRoom_;
  std::optional<Vec> whereTo_;  ///< Unset leaves the player where they are.
  FadeCue leave_{this, game, [this] { leave(); }};
};

/// Empties the texture cache in a blank room between two heavy stretches, and goes on to `next`.
class objFlushMe : public Object {
 public:
  objFlushMe(Game& owner, Room next) : Object(owner), next_(next) {}

  void create() override;
  void roomEnd() override { state.showLoadUI = state.cc_control = false; }

 private:
  void fadeWhenLoaded();

  Room next_;
  Timer ready_{this, [this] { fadeWhenLoaded(); }};
  FadeCue leave_{this, game, [this] { game.goTo(next_); }};
};

/// The loading rooms and the flush rooms.
void addLoadingRooms(Rooms& rooms);

}  // namespace vq
