/*
 * Chooses the characters that the fonts hold, and packs their glyphs into one sheet with an index
 * line for each. A character comes from its main face, or from the fallback if that face lacks it.
 * Places are settled first and the drawing follows, because the height of the sheet is known only
 * at the end.
 */
#include "bake/fonts.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <vector>

#include "bake/problems.h"
#include "bake/typeface.h"

namespace bake {
namespace {

constexpr int sheetWidth = 512;
constexpr int japanesePixels = 16;
constexpr char32_t firstJapanese = 0x3000;

struct ScaledFace {
  Typeface face;
  int scale;
};

}  // namespace

std::set<char32_t> repertoire(const fs::path& textFolder) {
  std::set<char32_t> characters;
  // Each pair is the first and last character of a range, both included.
  constexpr std::u32string_view ranges[] = {U" ~", U"\u00a0ÿ", U"\u3000〕", U"ぁゖ", U"ァー", U"！～"};
  for (const auto range : ranges)
    for (char32_t character = range[0]; character <= range[1]; ++character) characters.insert(character);
  for (const char32_t character : std::u32string_view(U"ŒœŸ–—‘’“”•…€←↑→↓▶◀\u202f"))
    characters.insert(character);

  for (const fs::path& file : filesUnder(textFolder, ".toml")) {
    const std::string text = readFile(file);
    const char* invalid = nullptr;
    if (!g_utf8_validate(text.data(), text.size(), &invalid))
      throw SourceError({file, 1 + static_cast<int>(std::count(text.data(), invalid, '\n'))},
                        "this is not UTF-8");
    // Characters up to ÿ are left to the ranges above, which keeps line breaks and other control
    // characters out of the font.
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
      if (const char32_t character = g_utf8_get_char(at); character > U'ÿ') characters.insert(character);
  }
  return characters;
}

BakedFont bakeFont(const FontRecipe& recipe, const std::set<char32_t>& characters) {
  const ScaledFace latin{{"opentype/terminus/terminus-bold.otb", recipe.latinPixels}, recipe.latinScale};
  const ScaledFace japanese{{"truetype/dotgothic16/DotGothic16-Regular.ttf", japanesePixels},
                            recipe.japaneseScale};
  const ScaledFace fallback{{"opentype/unifont/unifont_jp.otf", japanesePixels}, recipe.japaneseScale};
  // Measured in enlarged pixels, so that faces of different scales share it. With a Latin ascent
  // of 16 at scale 2 it is 32, which a glyph at scale 4 counts as 8 of its own pixels.
  const double baseline = latin.face.ascent() * latin.scale;

  struct Placed {
    Image image;
    int x;
    int y;
  };
  std::vector<Placed> placed;
  BakedFont font;
  int x = 0, y = 0, bottom = 0;
  for (const char32_t character : characters)
    for (const ScaledFace* source : {character < firstJapanese ? &latin : &japanese, &fallback}) {
      const auto shape = source->face.shape(character);
      if (!shape) continue;
      // A blank such as the space takes no room in the sheet but still gets its index line, for
      // the advance.
      const rt::Size size = shape->image.drawnArea().empty() ? rt::Size{} : shape->image.size();
      // At x 500 a glyph 16 wide would end at 516, past 512, so it starts a new row below the
      // tallest glyph so far.
      if (x + size.width > sheetWidth) x = 0, y = bottom;
      font.glyphs += fmt::format("glyph {} {} {} {} {} {} {} {} {}\n", static_cast<unsigned>(character), x, y,
                                 size.width, size.height, shape->left, baseline / source->scale - shape->top,
                                 shape->advance, source->scale);
      placed.push_back({shape->image, x, y});
      x += size.width + 1;
      bottom = std::max(bottom, y + size.height + 1);
      break;
    }

  font.sheet = Image({sheetWidth, bottom});
  for (const Placed& glyph : placed) font.sheet.draw(glyph.image, glyph.x, glyph.y);
  return font;
}

}  // namespace bake
