#pragma once

#include <vector>

#include "support/reader.h"

namespace vq::test {

/// A way on foot to where the player touches the thing; empty if there is none.
std::vector<Vec> wayTo(Game& game, const rt::Instance& thing);

/// Walks there as after a tap. False if it cannot be reached, or something stops the player on the way.
bool walkTo(Stage& stage, const rt::Instance& thing);

/// Holds the scanner on what the player is touching, and reads what is said of it.
Pages scanHere(Stage& stage, const std::vector<Choice>& answers = {});

}  // namespace vq::test
