/*
 * Checks the decoding of UTF-8, the breaking of text into lines and the placing of glyphs, with a
 * font whose only glyph stands in for other characters.
 */
#include "runtime/text_layout.h"

#include <gmock/gmock.h>

#include "runtime/draw_list.h"

namespace rt {
namespace {

/// Every character is 10 wide.
const FontInfo font{.height = 20, .glyphs = {{U'?', {.source = {0, 0, 4, 8}, .advance = 5, .scale = 2}}}};

TEST(TextLayout, CountsCharactersAndSurvivesMalformedBytes) {
  EXPECT_EQ(countCharacters("aé雨😀"), 4);
  // A stray continuation byte, a lead byte cut short by z and one at the end each become one
  // replacement character; the z is kept.
  EXPECT_EQ(decodeUtf8("\x80z\xC3z\xE9"), U"\uFFFDz\uFFFDz\uFFFD");
}

TEST(TextLayout, BreaksLinesOfFiveCharacters) {
  const std::pair<const char*, std::vector<std::u32string>> cases[] = {
      {"", {U""}},
      {"ab cd ef", {U"ab cd", U"ef"}},
      {"abcd   ef", {U"abcd", U"ef"}},
      {"a#b\n\nc", {U"a", U"b", U"", U"c"}},
      {"a bcdefghijklm", {U"a", U"bcdef", U"ghijk", U"lm"}},
      {"a bcd\u00a0!", {U"a", U"bcd\u00a0!"}},
      {"あいうえおか", {U"あいうえお", U"か"}},
      {"あいうえお。", {U"あいうえ", U"お。"}},
      {"あいうえ「お」", {U"あいうえ", U"「お」"}},
      {"あいうシャー", {U"あいう", U"シャー"}},
      {"あいうTally", {U"あいう", U"Tally"}},
      {"あいうえお》", {U"あいうえ", U"お》"}},
      {"あいうえ《お", {U"あいうえ", U"《お"}},
      {"あいうえおゖ", {U"あいうえ", U"おゖ"}},
      {"あいうえ！　かき", {U"あいうえ！", U"かき"}},
  };
  // Spaces at a break are dropped, and a word too long for a line is split. Closing marks, small
  // kana and the long-vowel mark take the character before them along instead of starting a line.
  for (const auto& [text, wanted] : cases) {
    std::vector<std::u32string> lines;
    for (const TextLine& line : breakLines(font, text, 50)) lines.push_back(line.characters);
    EXPECT_EQ(lines, wanted) << text;
  }
  EXPECT_EQ(breakLines(font, "abc", 1).size(), 3u) << "a line too narrow for one character";
}

TEST(TextLayout, AWordBeingTypedAlreadyStandsWhereItWillEnd) {
  const TextStyle style{.horizontal = Align::centre, .lineHeight = 25, .wrapWidth = 50, .shown = 4};
  const std::vector<PlacedGlyph> glyphs = placeGlyphs(font, {"ab cdef", {}, {100, 0}, style});
  ASSERT_EQ(glyphs.size(), 3u);
  // The line breaks before c, although "ab c" alone would fit. The second line, 40 wide and
  // centred on 100, starts at 80. The space yields no glyph.
  EXPECT_EQ(glyphs.back().target, (Rect{80, 25, 8, 16}));
}

}  // namespace
}  // namespace rt
