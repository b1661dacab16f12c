#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "bake/files.h"
#include "bake/image.h"

namespace bake {

struct FontRecipe {
  std::string_view name;
  int latinPixels;  ///< The height of a Terminus strike.
  int latinScale;
  int japaneseScale;  ///< Of 16-pixel characters.

  int height() const { return latinPixels * latinScale; }
};

inline constexpr std::array<FontRecipe, 7> fontRecipes{{
    {"fontDialogue", 20, 2, 2},
    {"fontDialogueSmall", 18, 2, 2},
    {"fontTitle", 32, 2, 4},
    {"fontCredits", 24, 2, 3},
    {"fontSmall", 28, 1, 2},
    {"font_dayTitle", 32, 3, 6},
    {"font_debug", 20, 1, 1},
}};

struct BakedFont {
  Image sheet;
  std::string glyphs;  ///< Lines for the index.
};

/// What every font holds: Western European letters, kana, and whatever the texts in the folder use.
std::set<char32_t> repertoire(const fs::path& textFolder);

BakedFont bakeFont(const FontRecipe& recipe, const std::set<char32_t>& characters);

}  // namespace bake
