#pragma once

#include <initializer_list>

#include "game/core/game.h"
#include "game/dialogue/named_triggers.h"

// What the main controller watches while a mission is under way.

namespace vq {

/// The questions that a mission's goals ask of the game, each frame while it is under way.
class GoalCheck {
 public:
  explicit GoalCheck(Game& watched) : game(watched), state(watched.state), progress(watched.progress) {}

  bool in(RoomList rooms) const { return isAmong(game.room(), rooms); }
  bool in(Room room) const { return game.room() == room; }
  bool done(Key key) const { return progress.done(key); }
  bool done(std::initializer_list<Key> keys) const { return progress.allDone(keys); }
  bool reading() const { return state.textBox == TextBox::open; }

  /// Gives the player a trigger until it has recorded `key`. True when it is a new one.
  bool give(NamedTrigger trigger, Key key);

  /// Puts the count of the mission's parts that are left into words. True when all are found.
  bool countParts(TextName plural, TextName singular);

  /// The mission whose goals are being checked.
  const MissionDef* mission = nullptr;

  Game& game;
  State& state;
  Progress& progress;
};

/// Counts the parts that are left, judges the puzzles, and gives the player each trigger whose goal is met.
void checkGoals(Game& game);
void checkGoalsAtRoomStart(Game& game);
void checkGoalsAtRoomEnd(Game& game);

}  // namespace vq
