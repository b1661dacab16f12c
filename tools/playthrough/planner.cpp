/*
 * Chooses the next thing to do from what has been seen of the rooms so far. `choose` records the
 * present room, notes progress and searches the known rooms for the best step; if there is none,
 * it begins a new round and searches once more. Times are values of `now_`, which rises with each
 * choice made among things, and most reasons come from comparing them.
 */
#include "playthrough/planner.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace playthrough {
namespace {

using vq::Room;
using Kind = Thing::Kind;

/// Things that are about as near as each other are taken in an order that the seed decides.
constexpr int whimInSteps = 40;

/// The settings of a room's dials, after turning one of them if `turned` is given.
std::vector<int> combinationOf(const std::vector<Thing>& things, const Thing* turned = nullptr) {
  // Adding the comparison turns one dial by 1, so setting 2 of 3 becomes 0. `turned` is matched by
  // address and must point into `things`.
  std::vector<int> combination;
  for (const Thing& thing : things)
    if (thing.kind == Kind::dial)
      combination.push_back((thing.setting + (&thing == turned)) % thing.settings);
  return combination;
}

std::size_t countCombinations(const std::vector<Thing>& things) {
  std::size_t count = 1;
  for (const Thing& thing : things)
    if (thing.kind == Kind::dial) count *= vq::indexOf(thing.settings);
  return count;
}

}  // namespace

void Planner::passThrough(Room room) {
  if (passed_.empty() || passed_.back() != room) passed_.push_back(room);
}

std::optional<Thing> Planner::choose(vq::Game& game, std::vector<Thing> things) {
  if (things.empty()) return std::nullopt;
  ++now_;
  // `arrive` goes first, as it collects the dials whose keys `noteAchievements` leaves out.
  arrive(game.room(), std::move(things));
  noteAchievements(game);
  if (std::optional<Thing> step = firstStep(game.room())) return step;
  beginRound();
  return firstStep(game.room());
}

void Planner::arrive(Room room, std::vector<Thing> things) {
  // After a known room A, an unknown S and an unknown B where there is a choice, S and B both map
  // to B.
  for (const Room scene : std::exchange(passed_, {}))
    if (!places_.contains(scene)) deliversTo_[scene] = room;
  for (const Thing& thing : things)
    if (thing.kind == Kind::dial && std::ranges::count(dials_, thing.instance->globSet) == 0)
      dials_.push_back(thing.instance->globSet);

  Place& place = places_[room];
  place.things = std::move(things);
  place.seenAt = now_;
  place.combinationsTried.insert(combinationOf(place.things));
}

void Planner::noteAchievements(vq::Game& game) {
  int number = 0;
  const auto note = [&](vq::Key key) {
    // Turning a known dial is no achievement, or every new setting would make the other rooms
    // worth another visit.
    if (valuesSeen_.emplace(number++, game.progress[key]).second && std::ranges::count(dials_, key) == 0)
      achievedAt_ = now_;
  };
  for (const vq::Key key : vq::itemKeys()) note(key);
  for (const vq::Key key : vq::triggerKeys()) note(key);

  if (std::exchange(day_, game.state.whichDay) != day_) dayBegan_ = now_;
  // Exits survive a change of the clock, since `firstStep` needs them to find ways through those
  // rooms.
  if (const std::string clock = clockOf(game.state); std::exchange(clock_, clock) != clock) {
    // What the other rooms offered belonged to another time of day.
    for (auto& [room, place] : places_)
      if (room != game.room())
        std::erase_if(place.things, [](const Thing& thing) { return thing.kind != Kind::exit; });
    achievedAt_ = now_;
  }
}

void Planner::beginRound() {
  // Whatever was tried before this moment becomes a last hope, and dials may go through their
  // combinations again.
  roundBegan_ = achievedAt_ = now_;
  for (auto& [room, place] : places_) place.combinationsTried.clear();
}

Room Planner::beyond(const Thing& exit) const {
  const auto delivered = deliversTo_.find(*exit.leadsTo);
  return delivered == deliversTo_.end() ? *exit.leadsTo : delivered->second;
}

Planner::Reason Planner::reasonFor(const Thing& thing, const Place& place) {
  if (thing.kind == Kind::dial) return reasonToTurn(thing, place);
  const Moment tried = triedAt_[thing.id];
  if (thing.leadsTo) {
    const auto there = places_.find(beyond(thing));
    const Moment seen = there == places_.end() ? 0 : there->second.seenAt;
    // With the day begun at 5 and the last achievement at 9, a room seen at 3 is fresh, one seen
    // at 7 is changed, and one seen at 9 is neither.
    if (seen < dayBegan_) return Reason::fresh;
    if (seen < achievedAt_) return Reason::changed;
  } else if (!thing.spent) {
    if (tried == 0) return thing.kind == Kind::onward ? Reason::onward : Reason::fresh;
    if (tried < achievedAt_ && thing.kind == Kind::reading) return Reason::changed;
  }
  return tried < roundBegan_ ? Reason::lastHope : Reason::none;
}

Planner::Reason Planner::reasonToTurn(const Thing& dial, const Place& place) const {
  // Two dials of two settings go from 00 to 10, 11 and 01.
  const auto leadsToNew = [&](const Thing& thing) {
    return thing.kind == Kind::dial && !place.combinationsTried.contains(combinationOf(place.things, &thing));
  };
  // Always the first dial that gives a new combination: that counts through them all, one turn each.
  if (const auto next = std::ranges::find_if(place.things, leadsToNew); next != place.things.end())
    return &*next == &dial ? Reason::trial : Reason::none;
  // No single turn gives a new combination here, but while some are untried, any dial will do to
  // move on.
  return place.combinationsTried.size() < countCombinations(place.things) ? Reason::trial : Reason::none;
}

// Searches room by room through known exits. The step returned is in the present room even when
// the goal is not: then it is the first exit on the way.
std::optional<Thing> Planner::firstStep(Room from) {
  struct Stop {
    Room room;
    int doors;
    const Thing* wayOut;  ///< Of the room that the player is in.
  };
  std::vector<Stop> stops{{from, 0, nullptr}};
  // Starting from `none` with zeros keeps a thing without a reason from winning.
  std::tuple best{Reason::none, 0, 0};
  const Thing* step = nullptr;

  for (std::size_t next = 0; next < stops.size(); ++next) {
    const Stop stop = stops[next];
    const Place& place = places_.at(stop.room);
    for (const Thing& thing : place.things) {
      const Thing* first = stop.wayOut ? stop.wayOut : &thing;
      const int doors = stop.doors + thing.leadsTo.has_value();
      const int steps = thing.kind == Kind::dial ? 0 : first->steps;
      // Reason outweighs doors, and doors outweigh steps. The whim lets things 30 and 60 steps
      // away change places, but not 10 and 60.
      const std::tuple rank{reasonFor(thing, place), doors, steps + random_.whole(0, whimInSteps)};
      if (rank < best) std::tie(best, step) = std::pair(rank, first);
      if (thing.leadsTo && places_.contains(beyond(thing)) &&
          std::ranges::count(stops, beyond(thing), &Stop::room) == 0)
        stops.push_back({beyond(thing), doors, first});
    }
  }
  return step ? std::optional(*step) : std::nullopt;
}

}  // namespace playthrough
