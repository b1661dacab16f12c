#include "playthrough/clues.h"

#include <algorithm>
#include <cctype>

namespace playthrough {

void Clues::read(std::string_view text) {
  const auto inWord = [](unsigned char letter) { return std::isalnum(letter) != 0; };
  for (auto end = text.begin(); end != text.end();) {
    const auto begin = std::find_if(end, text.end(), inWord);
    end = std::find_if_not(begin, text.end(), inWord);
    if (begin != end) pieces_.emplace(begin, end);
  }
}

bool Clues::spell(std::string_view code) const {
  for (std::size_t length = code.size(); length > 0; --length) {
    const std::string_view piece = code.substr(0, length);
    if ((piece == " " || pieces_.contains(piece)) && (length == code.size() || spell(code.substr(length))))
      return true;
  }
  return false;
}

}  // namespace playthrough
