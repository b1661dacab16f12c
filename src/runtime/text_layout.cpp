/*
 * Turns UTF-8 into characters and fills lines greedily up to a width. Breaking works on indices
 * into the decoded text, so a line's position counts characters, not bytes. Counting and measuring
 * go through the same decoder and so agree on malformed bytes too.
 */
#include "runtime/text_layout.h"

#include <algorithm>

namespace rt {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr std::u32string_view neverFirst =
    U"、。，．・：；？！ー〜…‥」』）】〕］｝〉》〟”’ゝゞヽヾ々〻"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ,.!?:;)]}";
constexpr std::u32string_view neverLast = U"「『（【〔［｛〈《〝“‘([{";

/// Reads the character at `at` and moves past it.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const std::size_t tail = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // Only the lead byte is consumed on failure, here and in the loop below, so decoding resumes at
  // the very next byte.
  if (tail == 0 || at + tail > text.size()) return replacement;
  // The mask keeps the payload bits of the lead: E3 81 82 gives 3, then 0xC1, then 0x3042.
  char32_t character = lead & (0x3Fu >> tail);
  for (const char byte : text.substr(at, tail)) {
    if ((byte & 0xC0) != 0x80) return replacement;
    character = character << 6 | static_cast<char32_t>(byte & 0x3F);
  }
  at += tail;
  return character;
}

bool japanese(char32_t c) { return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

/// The ideographic blank goes at the end of a line, like the Latin one.
bool blank(char32_t c) { return c == U' ' || c == U'\u3000'; }

bool mayBreakBetween(char32_t before, char32_t after) {
  // Keeps a blank on the line of the character before it, where wrapping can trim it.
  if (blank(after)) return false;
  if (blank(before)) return true;
  return (japanese(before) || japanese(after)) && neverFirst.find(after) == neverFirst.npos &&
         neverLast.find(before) == neverLast.npos;
}

int advanceOf(const FontInfo& font, char32_t character) {
  const Glyph& glyph = font.glyph(character);
  return glyph.advance * glyph.scale;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) characters += nextCharacter(text, at);
  return characters;
}

int countCharacters(std::string_view text) {
  int count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) nextCharacter(text, at);
  return count;
}

std::vector<TextLine> breakLines(const FontInfo& font, std::string_view text, int wrapWidth) {
  const std::u32string all = decodeUtf8(text);
  std::vector<TextLine> lines;
  std::size_t start = 0;
  const auto endLine = [&](std::size_t end, std::size_t next) {
    TextLine& line = lines.emplace_back(TextLine{all.substr(start, end - start), static_cast<int>(start)});
    for (const char32_t character : line.characters) line.width += advanceOf(font, character);
    start = next;
  };

  std::size_t lastChance = 0;
  int width = 0;
  for (std::size_t at = 0; at < all.size();) {
    if (all[at] == U'#' || all[at] == U'\n') {
      endLine(at, at + 1);
    } else {
      if (at > start && mayBreakBetween(all[at - 1], all[at])) lastChance = at;
      width += advanceOf(font, all[at]);
      // Blanks may run over the width. The first character of a line is taken however wide it is,
      // or the loop would never advance.
      if (wrapWidth <= 0 || width <= wrapWidth || blank(all[at]) || at == start) {
        ++at;
        continue;
      }
      // A chance not beyond `start` is left from an earlier line. With advances of 10 and a width
      // of 40, "ab cd" overflows at "d" with 50, goes back to the chance at "c", drops the blank
      // and measures "cd" anew.
      const std::size_t next = lastChance > start ? lastChance : at;
      std::size_t end = next;
      while (end > start && blank(all[end - 1])) --end;
      endLine(end, next);
    }
    at = start;
    width = 0;
  }
  // Runs for empty text and after a final `#` too, so there is at least one line, which may be
  // empty.
  endLine(all.size(), all.size());
  return lines;
}

int textWidth(const FontInfo& font, std::string_view text, int wrapWidth) {
  int widest = 0;
  for (const TextLine& line : breakLines(font, text, wrapWidth)) widest = std::max(widest, line.width);
  return widest;
}

}  // namespace rt
