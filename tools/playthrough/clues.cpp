#include "playthrough/clues.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace playthrough {

void Clues::read(std::string_view text) {
  const auto inWord = [](unsigned char letter) { return std::isalnum(letter) != 0; };
  for (auto end = text.begin(); end != text.end();) {
    const auto begin = std::find_if(end, text.end(), inWord);
    end = std::find_if_not(begin, text.end(), inWord);
    const std::string word(begin, end);
    if (word.empty()) continue;
    // A keypad types capitals, so a name written with its capital is typed whole in capitals; it is
    // no piece of a longer code, since any word may begin a sentence.
    if (std::isupper(static_cast<unsigned char>(word.front())) != 0) {
      std::string capitals = word;
      for (char& letter : capitals)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
      names_.insert(std::move(capitals));
    }
    pieces_.insert(word);
  }
}

bool Clues::spell(std::string_view code) const { return names_.contains(code) || spellInPieces(code); }

void Clues::forget() {
  pieces_.clear();
  names_.clear();
}

bool Clues::spellInPieces(std::string_view code) const {
  for (std::size_t length = code.size(); length > 0; --length) {
    const std::string_view piece = code.substr(0, length);
    if ((piece == " " || pieces_.contains(piece)) &&
        (length == code.size() || spellInPieces(code.substr(length))))
      return true;
  }
  return false;
}

}  // namespace playthrough
