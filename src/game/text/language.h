#pragma once

#include <string>

#include "game/ids/ids.h"

namespace vq {

class Game;

/// Builds the texts in the selected language, with the player's name and the passcodes as they are now.
void buildTexts(Game& game);
/// The language switch: builds the texts, then resets the dialogue fonts and the noun for parts.
void scr_language(Game& game);
/// Fixes the count of the parts still to find into the hints.
void scr_eng_helpme(Game& game);
/// Chooses the dialogue fonts. The same three serve every language.
void diag_init(Game& game);

/// The word for 0 to 5; unset for any other count.
TextName numberWord(int count);

enum class PartsSentence { txt_mis_com1, txt_mis_com2, txt_mis_colb1, txt_mis_colb2 };
/// Says how many parts are left, in the words that the goal checks last chose.
std::string remainingParts(const Game& game, PartsSentence sentence);

}  // namespace vq
