#pragma once

#include "game/dates/lighting.h"
#include "game/dates/sets.h"

namespace vq::dates {

/// The partner as a shot shows them, or in the group shot all four. Its eyes blink by themselves.
class Portrait : public Figure {
 public:
  /// An `idle` portrait rests between its movements.
  Portrait(Game& owner, Partner partner, Shot shot, bool idle = false);

  /// Keeps the last face, and says so in the log, when there is no picture of this one.
  void show(Emotion mood);

  void create() override;

 private:
  Partner partner_;
  Shot shot_;
  Handle<Reel> eyes_;
};

/// Puts the player into the room's picture, if it has a place for them.
void placePlayer(RoomSetup& room, Partner partner, Shot shot);

/// The partner, seeing the player off from their own place.
void placeWaving(RoomSetup& room, Partner partner);

}  // namespace vq::dates
