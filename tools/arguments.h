/*
 * Turns command line words into numbers and enumeration values, and throws `Nonsense` on a word
 * that does not fit; `with` then adds the usage text to the message for whoever catches it.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

// What the tools share in reading a command line.

namespace arguments {

class Nonsense : public std::invalid_argument {
 public:
  explicit Nonsense(std::string_view word)
      : invalid_argument(fmt::format("cannot make sense of '{}'", word)) {}

  std::invalid_argument with(std::string_view usage) const {
    return std::invalid_argument(fmt::format("{}\n{}", what(), usage));
  }
};

[[noreturn]] inline void refuse(std::string_view word) { throw Nonsense(word); }

inline int number(std::string_view text, int least = 0, int most = 1000000) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The end is checked too, because from_chars stops quietly at the first stray character: "12x"
  // would otherwise pass as 12. Both bounds are themselves allowed.
  if (error != std::errc{} || end != text.end() || value < least || value > most) refuse(text);
  return value;
}

/// The names stand in the order of the enumeration, from `first`.
template <typename Enum>
Enum choice(std::string_view text, std::initializer_list<std::string_view> names, Enum first = {}) {
  const auto found = std::ranges::find(names, text);
  if (found == names.end()) refuse(text);
  // With `first` at value 2, the second name gives 2 + 1 = 3.
  return static_cast<Enum>(static_cast<int>(first) + (found - names.begin()));
}

}  // namespace arguments
