/*
 * Looks a text up by table, row and column and fills in its placeholders for the current language.
 * English is the reference: it decides whether a text exists, how long a row is and which stage
 * directions apply, while another language supplies only wording. Values given to embed are read
 * at lookup time, so they must be set before the text is asked for.
 */
#include "game/text/texts.h"

#include <cstdio>
#include <utility>

namespace vq {
namespace {

/// A value filled in whole, such as a passcode of several words, is never broken across a line.
std::string unbroken(std::string_view value) {
  std::string joined;
  for (const char character : value)
    joined += character == ' ' ? std::string_view("\u00a0") : std::string_view(&character, 1);
  return joined;
}

/// The characters `first-last` of a value, or the one at `first`.
std::string_view slice(std::string_view value, const std::string& range) {
  std::size_t first = 0;
  std::size_t last = 0;
  if (std::sscanf(range.c_str(), "%zu-%zu", &first, &last) < 2) last = first;
  // Both ends count: of "ABCDEF", "1-3" gives "BCD" and "2" gives "C". A start past the end gives
  // nothing, which also keeps substr from throwing.
  return first < value.size() ? value.substr(first, last - first + 1) : "";
}

}  // namespace

void Texts::setLanguage(Language language) {
  if (language >= Language::english && language <= Language::japanese) language_ = language;
}

void Texts::embed(std::string_view placeholder, std::string value) {
  values_.insert_or_assign(std::string(placeholder), std::move(value));
}

Line Texts::line(TextName table, Cell cell) const {
  const Line* english = library_.find(Language::english, table, cell.row, cell.column);
  if (!english) {
    log_("Missing text {} [{}][{}]", table.name(), cell.row, cell.column);
    return {};
  }
  const Line* own = library_.find(language_, table, cell.row, cell.column);
  // A cell that is not translated shows the English wording; emotion and shake come from English
  // even when the wording does not.
  return {fillIn((own ? own : english)->text), english->emotion, english->shake};
}

bool Texts::has(TextName name, Cell cell) const {
  return library_.find(Language::english, name, cell.row, cell.column) != nullptr;
}

int Texts::rowLength(TextName table, int row) const {
  const TextLibrary::Entries& english = library_.entries(Language::english);
  const auto entry = english.find(table.number());
  if (entry == english.end() || indexOf(row) >= entry->second.rows.size()) return 0;
  return static_cast<int>(entry->second.rows[indexOf(row)].size());
}

TextName Texts::find(std::string_view name) const {
  const TextLibrary::Entries& english = library_.entries(Language::english);
  const auto entry = english.find(rt::numberOf(name));
  return entry == english.end() ? TextName{} : TextName{entry->second.name};
}

std::string Texts::fillIn(std::string_view text) const {
  std::string filled;
  for (std::size_t open; (open = text.find('{')) != text.npos;) {
    const std::size_t close = text.find('}', open);
    // An opening brace without a partner stays as it is, with the rest of the text.
    if (close == text.npos) break;
    const std::string_view placeholder = text.substr(open + 1, close - open - 1);
    const std::size_t colon = placeholder.find(':');
    filled += text.substr(0, open);
    if (const auto value = values_.find(placeholder.substr(0, colon)); value == values_.end())
      log_("Missing text value {}", placeholder);
    else if (colon == placeholder.npos)
      filled += unbroken(value->second);
    else
      filled += slice(value->second, std::string(placeholder.substr(colon + 1)));
    // The value has gone to the output and the scan moves past the brace, so braces inside a value
    // are not filled in again.
    text.remove_prefix(close + 1);
  }
  return filled += text;
}

}  // namespace vq
