#pragma once

#include <string>

#include "game/core/game.h"
#include "game/save/save_text.h"

namespace vq {

std::string inigame_save(State state);

/// Sets all that the main file holds, giving a missing key its default. Returns the first fault in the
/// file, or nothing; even then every value ends up within its range.
std::string inigame_load(const Ini& file, const rt::Catalog& catalog, const Missions& missions, State& state,
                         Passcodes& passcodes);

}  // namespace vq
