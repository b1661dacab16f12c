#pragma once

#include <optional>
#include <vector>

#include "game/core/fade.h"

namespace vq {

/// Something in a loading room that moves on by itself once the loader has the room's sounds in.
class AwaitsSounds : public Object {
 public:
  using Object::Object;

  virtual void soundsAreIn() = 0;
};

/// A loading room of a date: on the way in it loads the partner's sounds for the home base's, and on the
/// way out the reverse. The room moves on by itself, or through what `AwaitsSounds`.
enum class DateLoading { way_in, way_out };

/// The loader: swaps the sound groups that its room calls for, readies the next room's pictures, and
/// then moves on, unless something else in the room is there to do that.
class objAudMissCTRL : public Object {
 public:
  using Object::Object;
  /// In a flush room that swaps sound groups.
  objAudMissCTRL(Game& owner, const Flush& flush) : Object(owner), flush_(flush) {}
  objAudMissCTRL(Game& owner, DateLoading date) : Object(owner), date_(date) {}

  bool handedOn() const { return phase_ == Phase::handedOn; }
  bool bringsADate() const { return date_ == DateLoading::way_in; }

  void create() override;
  void step() override;
  void draw(Draw& draw) override;
  void roomEnd() override;

 private:
  friend class Inspector;

  enum class Phase { waiting, swapping, handedOn };

  using Swap = SoundSwap;

  Swap groupsOfRoom() const;
  Swap groupsOfHome() const;
  void startSwap();
  bool swapped() const;
  void handOn();
  void chooseHomeRoute();
  void chooseMissionRoute();
  void resumeSounds();
  void leave();

  std::optional<Flush> flush_;
  std::optional<DateLoading> date_;
  Phase phase_ = Phase::waiting;
  Swap swap_;
  std::optional<Room> whichRoom_;
  std::optional<Vec> whereTo_;  ///< Unset leaves the player where they are.
  FadeCue leave_{this, game, [this] { leave(); }};
};

/// Empties the texture cache in a blank room between two heavy stretches, and goes on to the next.
class objFlushMe : public Object {
 public:
  objFlushMe(Game& owner, const Flush& flush) : Object(owner), flush_(flush) {}

  void create() override;
  void roomEnd() override {
    state.showLoadUI = false;
    state.holds.handBackAll();
  }

 private:
  void fadeWhenLoaded();

  Flush flush_;
  Timer ready_{this, [this] { fadeWhenLoaded(); }};
  FadeCue leave_{this, game, [this] { game.goTo(flush_.next); }};
};

/// The loading rooms.
void addLoadingRooms(Rooms& rooms);
/// A flush room, with its loader if it swaps sound groups.
void addFlushRoom(Rooms& rooms, const Flush& flush);
/// The flush rooms that the missions list.
void addMissionFlushRooms(Content& content);

}  // namespace vq
