#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/core/game.h"

// Any room, without playing up to it: for the gallery, the benchmark and the content check.

namespace rehearsal {

/// A state of the story. What is unset follows from the room.
struct Situation {
  std::optional<int> day;
  std::optional<vq::DayTime> time;
  std::optional<vq::Mission> mission;
  std::optional<vq::Partner> partner;
  vq::Language language = vq::Language::english;
  std::vector<std::pair<vq::Key, int>> keys;
  std::optional<rt::Vec> at;
};

using vq::Moment;

/// When a room is seen, as its registration says. The first is the most fitting, and only the home base
/// has more. Throws FatalError for a room that does not say.
std::vector<Moment> momentsOf(const vq::Content& content, vq::Room room);

/// Free floor near the middle of the floor, where the player is put unless the situation says otherwise.
rt::Vec standingPlace(const rt::PlanInfo& plan);

/// Puts a freshly booted game into the situation, and sends it to the room.
void sendTo(vq::Game& game, vq::Room room, const Situation& situation);

}  // namespace rehearsal
