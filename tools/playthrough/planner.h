#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "playthrough/survey.h"

namespace playthrough {

/// Decides what to do next, from what it has seen of the rooms and what it has tried there. It has no
/// idea of the story: it does what is new, and when nothing is, goes back to what may have changed.
class Planner {
 public:
  explicit Planner(rt::Random& random) : random_(random) {}

  /// Tells it of every room on the way, played or not.
  void passThrough(vq::Room room);
  /// One of the things, all of which are in this room. Unset when there is none.
  std::optional<Thing> choose(vq::Game& game, std::vector<Thing> things);
  void noteTried(const Thing& thing) { triedAt_[thing.id] = now_; }

 private:
  /// Counts the decisions. What has never happened did so at 0.
  using Moment = std::int64_t;

  /// Why something is worth doing, the best reason first.
  enum class Reason {
    fresh,     ///< It has never been tried, or leads to a room that has not been seen today.
    onward,    ///< It moves the day on.
    changed,   ///< Something has been achieved since it was last tried.
    trial,     ///< The dials of its room have a combination left.
    lastHope,  ///< It has not been tried in this round.
    none,
  };

  struct Place {
    std::vector<Thing> things;
    Moment seenAt = 0;
    std::set<std::vector<int>> combinationsTried;
  };

  void arrive(vq::Room room, std::vector<Thing> things);
  void noteAchievements(vq::Game& game);
  void beginRound();
  vq::Room beyond(const Thing& exit) const;
  Reason reasonFor(const Thing& thing, const Place& place);
  Reason reasonToTurn(const Thing& dial, const Place& place) const;
  std::optional<Thing> firstStep(vq::Room from);

  rt::Random& random_;
  std::map<vq::Room, Place> places_;
  std::map<std::string, Moment> triedAt_;
  std::vector<vq::Room> passed_;              ///< Since the last room that was played.
  std::map<vq::Room, vq::Room> deliversTo_;   ///< Where each scene or passage last came out.
  std::set<std::pair<int, int>> valuesSeen_;  ///< Progress keys by their numbers, with their values.
  std::vector<vq::Key> dials_;                ///< Turning one is no achievement.
  std::string clock_;
  int day_ = 0;
  Moment now_ = 0;
  Moment dayBegan_ = 1;
  Moment achievedAt_ = 1;
  Moment roundBegan_ = 1;
};

}  // namespace playthrough
