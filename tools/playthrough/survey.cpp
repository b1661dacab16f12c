/*
 * Lists what can be done in the current room. survey goes through the talkers, drops those that
 * the floor does not reach or that would ignore a press, and lets addExit or describe fill in the
 * rest. The planner remembers its tries by id, so whatever is added to an id makes the thing new
 * to it.
 */
#include "playthrough/survey.h"

#include "game/dialogue/hotspot.h"
#include "game/dialogue/scan_item.h"
#include "game/player/exit.h"
#include "game/player/switch.h"
#include "game/world/home/hotspots.h"
#include "playthrough/floor.h"

namespace playthrough {
namespace {

using namespace vq;
using Kind = Thing::Kind;

/// Whether a press on it would be ignored.
bool inert(const Talker& talker) {
  if (const auto* fixture = dynamic_cast<const Fixture*>(&talker); fixture && fixture->disabled())
    return true;
  // A scanned item still counts if it may be looked at again.
  if (const auto* scan = dynamic_cast<const objScanItem*>(&talker))
    return scan->scanned() && !scan->settings().lookAgain;
  if (const auto* hotspot = dynamic_cast<const objItemHotspot*>(&talker)) return !hotspot->whichRoom();
  if (const auto* core = dynamic_cast<const objCoreAccess*>(&talker)) return !core->route();
  return false;
}

/// An open exit is one thing for each place that it leads to.
void addExit(std::vector<Thing>& things, Thing thing, const Exit& exit, const Clues& clues) {
  thing.kind = Kind::exit;
  if (exit.locked()) {
    // The id changes once the clues can spell the password, so an exit that was tried while locked
    // is untried again.
    thing.id += clues.spell(exit.password()) ? " with its code" : " locked";
    thing.answer = Choice::square;
    return things.push_back(thing);
  }
  // Answers are dealt out in the order of the destinations, so there must be no more of these than
  // choices. An exit without any adds nothing.
  auto answer = allChoices.begin();
  for (const Arrival& stop : exit.destinations()) {
    Thing& way = things.emplace_back(thing);
    way.id += fmt::format(" to {}", nameOf(stop.room));
    way.leadsTo = stop.room;
    way.answer = *answer++;
  }
}

void describe(Thing& thing, const Game& game, const Talker& talker, const Clues& clues) {
  const auto* usable = dynamic_cast<const Interactable*>(&talker);
  if (!usable || dynamic_cast<const objItemHotspot*>(usable) || dynamic_cast<const StoryHotspot*>(usable)) {
    thing.kind = usable ? Kind::onward : Kind::zone;
    // With the clock in its id, the same spot is a new thing at each time of day.
    thing.id += " on " + clockOf(game.state);
    return;
  }
  thing.spent = game.progress.done(talker.globSet);
  if (clues.spell(talker.password())) {
    thing.id += " with its code";
    thing.answer = Choice::square;
  }
  if (const auto* lever = dynamic_cast<const objParSwitch*>(usable)) {
    thing.answer = Choice::square;
    // A one-shot switch stays a reading, as it has no settings to go through.
    if (lever->settings().toggle == Switch::oneShot) return;
    thing.kind = Kind::dial;
    thing.setting = game.progress[talker.globSet];
    // A toggle below 2 still counts as two settings, while 3 stays 3.
    thing.settings = std::max(lever->settings().toggle, 2);
  }
}

}  // namespace

// All of this must hold at once; a missing player or path grid means no.
bool freeToWalk(Game& game) {
  const State& state = game.state;
  return game.player && game.pathGrid && !state.hidePlayer && !state.cc_control() && !state.guiOn &&
         state.textBox == TextBox::none && !anyFade(game);
}

std::vector<Thing> survey(Game& game, const Clues& clues) {
  const Floor floor(game);
  std::vector<Thing> things;
  for (Talker* talker : game.world.all<Talker>()) {
    const auto cells = floor.cellsTouching(talker->bounds());
    // Leaving here when no cell is touched also keeps front below from being called on an empty
    // list.
    if (cells.empty() || inert(*talker)) continue;
    Thing thing{.kind = Kind::reading,
                .id = fmt::format("{} ({}, {}) {}", nameOf(game.room()), talker->position.x,
                                  talker->position.y, talker->globSet.name()),
                .instance = talker,
                .steps = cells.front()->steps};
    if (const auto* exit = dynamic_cast<const Exit*>(talker)) {
      addExit(things, thing, *exit, clues);
    } else {
      describe(thing, game, *talker, clues);
      things.push_back(thing);
    }
  }
  return things;
}

std::string clockOf(const State& state) {
  constexpr std::string_view times[] = {"waking",  "morning", "mission",       "back",
                                        "evening", "night",   "after the date"};
  // The names begin at waking and follow the order of DayTime, so a time outside these seven must
  // not get here.
  return fmt::format("day {}, {}", state.whichDay, times[indexOf(state.dayTime) - indexOf(DayTime::waking)]);
}

}  // namespace playthrough
