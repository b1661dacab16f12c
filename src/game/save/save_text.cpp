/*
 * Writes and reads the INI and JSON text of the saved files, and computes the checksum of their
 * bytes. Reading works on a string_view that shrinks from the front: the take functions remove
 * what they recognise, and the parsers call them in the order of the grammar. Both formats share
 * quote and takeQuoted, one undoing the other. Broken JSON is refused as a whole, while Ini keeps
 * the lines it can use and clears wellFormed_.
 */
#include "game/save/save_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vq {
namespace {

constexpr std::string_view blanks = " \t\r\n";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// Runs in parallel with escapeMeanings: the letter at an index here stands for the character at
// the same index there, so n at 5 gives a line feed. Change both together.
constexpr std::string_view escapeLetters = "\"\\/bfnrt";
constexpr std::string_view escapeMeanings = "\"\\/\b\f\n\r\t";

std::string_view trimmed(std::string_view text) {
  // Blanks alone must come out empty: min turns npos into the full size here, and npos + 1 wraps
  // to 0 below.
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// Removes and returns all that comes before the first of `stops`.
std::string_view takeUntil(std::string_view& rest, std::string_view stops) {
  // The stop itself stays in rest. Without one, everything is taken.
  const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
  rest.remove_prefix(taken.size());
  return taken;
}

/// Removes `mark` if it is what comes next, blanks aside.
bool take(std::string_view& rest, char mark) {
  rest = trimmed(rest);
  if (!rest.starts_with(mark)) return false;
  rest.remove_prefix(1);
  return true;
}

/// Both formats quote texts in JSON's way.
std::string quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char letter : text) {
    if (letter == '"' || letter == '\\') quoted += '\\';
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and be escaped
    // like control characters.
    if (static_cast<unsigned char>(letter) < ' ')
      quoted += fmt::format("\\u{:04x}", static_cast<int>(letter));
    else
      quoted += letter;
  }
  return quoted += '"';
}

/// What follows a backslash. Only ASCII is ever escaped by its code.
std::optional<char> takeEscape(std::string_view& rest) {
  constexpr std::size_t codeLength = 5;
  if (rest.starts_with('u') && rest.size() >= codeLength) {
    const char* end = rest.data() + codeLength;
    unsigned code = 0;
    // Parsing has to stop exactly at end, so all four digits must be hexadecimal: 000a gives a
    // line feed, 00g1 is refused.
    if (std::from_chars(rest.data() + 1, end, code, 16).ptr != end || code > 0x7f) return std::nullopt;
    rest.remove_prefix(codeLength);
    return static_cast<char>(code);
  }
  const std::size_t found = rest.empty() ? rest.npos : escapeLetters.find(rest.front());
  if (found == rest.npos) return std::nullopt;
  rest.remove_prefix(1);
  return escapeMeanings[found];
}

std::optional<std::string> takeQuoted(std::string_view& rest) {
  if (!take(rest, '"')) return std::nullopt;
  for (std::string text;;) {
    // Not trimmed first, so blanks just inside the quotes survive.
    text += takeUntil(rest, "\"\\");
    if (take(rest, '"')) return text;
    const std::optional<char> letter = take(rest, '\\') ? takeEscape(rest) : std::nullopt;
    if (!letter) return std::nullopt;
    text += *letter;
  }
}

std::optional<std::string> iniValue(std::string_view rest) {
  rest = trimmed(rest);
  if (!rest.starts_with('"')) return std::string(rest);
  const std::optional<std::string> text = takeQuoted(rest);
  // Nothing may follow the closing quote.
  return rest.empty() ? text : std::nullopt;
}

}  // namespace

std::uint32_t checksum(std::string_view bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < entries.size(); ++n) {
      std::uint32_t value = n;
      for (int bit = 0; bit < 8; ++bit) value = value & 1 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
      entries[n] = value;
    }
    return entries;
  }();
  // The inversions here and at the end cancel for empty input, whose sum is 0.
  std::uint32_t sum = 0xFFFFFFFFu;
  for (const char byte : bytes) sum = table[(sum ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (sum >> 8);
  return sum ^ 0xFFFFFFFFu;
}

std::string fileOf(std::string text) { return text += '\0'; }

// The result is a view into `file`, which must outlive it. Without a NUL the text runs to the end.
std::string_view textOf(std::string_view file) {
  if (file.starts_with(byteOrderMark)) file.remove_prefix(byteOrderMark.size());
  return file.substr(0, file.find('\0'));
}

std::optional<double> parseNumber(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars also accepts inf and nan, hence isfinite. It skips no blanks, so a caller has to
  // trim first.
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

void IniWriter::section(std::string_view name) { text_ += fmt::format("[{}]\n", name); }

void IniWriter::write(std::string_view key, double number) { text_ += fmt::format("{}={}\n", key, number); }

void IniWriter::write(std::string_view key, std::string_view text) {
  text_ += fmt::format("{}={}\n", key, quote(text));
}

Ini::Ini(std::string_view text) {
  // Null until the first header, so a key before it counts as malformed. A header that comes again
  // adds to its section, and a repeated key keeps its last value.
  std::map<std::string, std::string>* section = nullptr;
  while (!(text = trimmed(text)).empty()) {
    std::string_view line = trimmed(takeUntil(text, "\n"));
    if (line.starts_with(';')) continue;
    if (line.starts_with('[') && line.ends_with(']')) {
      section = &sections_[std::string(line.substr(1, line.size() - 2))];
      continue;
    }
    // Only the first = divides: a=b=c gives the key a and the value b=c.
    const std::string key(trimmed(takeUntil(line, "=")));
    const std::optional<std::string> value = take(line, '=') ? iniValue(line) : std::nullopt;
    if (section && value)
      (*section)[key] = *value;
    else
      wellFormed_ = false;
  }
}

const std::string* Ini::find(const std::string& section, const std::string& key) const {
  const auto keys = sections_.find(section);
  if (keys == sections_.end()) return nullptr;
  const auto value = keys->second.find(key);
  return value == keys->second.end() ? nullptr : &value->second;
}

std::string toJson(const NumberMap& map) {
  std::string members;
  for (const auto& [name, value] : map)
    members += fmt::format("{}{}:{}", members.empty() ? "" : ",", quote(name), value);
  return '{' + members + '}';
}

std::optional<NumberMap> parseJson(std::string_view text) {
  if (!take(text, '{')) return std::nullopt;
  NumberMap map;
  while (!take(text, '}')) {
    // A comma is due before each member but the first. One before the closing brace is refused
    // too, as a name must follow it.
    if (!map.empty() && !take(text, ',')) return std::nullopt;
    const std::optional<std::string> name = takeQuoted(text);
    if (!name || !take(text, ':')) return std::nullopt;
    const std::optional<double> value = parseNumber(trimmed(takeUntil(text, ",}")));
    if (!value) return std::nullopt;
    map[*name] = *value;
  }
  return text.empty() ? std::optional(map) : std::nullopt;
}

}  // namespace vq
