#pragma once

#include <string_view>
#include <vector>

#include "runtime/catalog.h"

namespace rt {

/// A malformed byte reads as one replacement character.
std::u32string decodeUtf8(std::string_view text);
int countCharacters(std::string_view text);

struct TextLine {
  std::u32string characters;
  int start = 0;  ///< How many characters of the text come before this line.
  int width = 0;
};

/// Breaks at each `#` or newline and, when `wrapWidth` is above 0, wherever a line would grow wider:
/// at blanks, or between Japanese characters, but never before a closing mark or a small kana, or after
/// an opening mark. A no-break space joins. A word wider than a line is cut.
std::vector<TextLine> breakLines(const FontInfo& font, std::string_view text, int wrapWidth = 0);

/// The width of the widest line.
int textWidth(const FontInfo& font, std::string_view text, int wrapWidth = 0);

}  // namespace rt
