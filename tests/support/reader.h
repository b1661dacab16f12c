#pragma once

#include <string>
#include <vector>

#include "game/dialogue/talk.h"
#include "support/stage.h"

namespace vq::test {

using Pages = std::vector<std::string>;

/// Waits for a text, and reads it by keyboard until the box has gone or a keyboard is up. Questions
/// get the `answers` in turn; it stops at one for which none is left. Returns the pages shown.
Pages readOn(Stage& stage, const std::vector<Choice>& answers = {});

/// The texts in some cells of a table.
Pages cells(Stage& stage, TextName table, std::initializer_list<Cell> wanted);

}  // namespace vq::test
