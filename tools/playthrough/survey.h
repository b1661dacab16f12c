#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/dialogue/talker.h"
#include "playthrough/clues.h"

namespace playthrough {

/// Something to do in a room, as it looked on the last visit.
struct Thing {
  enum class Kind {
    zone,     ///< It speaks when it is walked into.
    reading,  ///< It is scanned, read, taken or switched once.
    dial,     ///< A switch that goes round.
    exit,
    onward,  ///< It leads out of play and moves the day on: the bed, the shuttle.
  };

  Kind kind;
  std::string id;  ///< The same on every visit, for as long as using it would be the same thing to do.
  vq::Handle<vq::Talker> instance;
  bool spent = false;  ///< It has given what it has, as far as can be seen.
  int steps = 0;       ///< From the player.

  std::optional<vq::Choice> answer = {};  ///< What its question needs to hear.
  std::optional<vq::Room> leadsTo = {};   ///< Of an exit that is open.
  int setting = 0;                        ///< Of a dial, out of `settings`.
  int settings = 0;
};

/// Whether the player has the room to themselves: nothing is open, fading or holding them.
bool freeToWalk(vq::Game& game);

/// All that the player could walk to and use now.
std::vector<Thing> survey(vq::Game& game, const Clues& clues);

/// The day and the time of day, in words.
std::string clockOf(const vq::State& state);

}  // namespace playthrough
