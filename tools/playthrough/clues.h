#pragma once

#include <set>
#include <string>
#include <string_view>

namespace playthrough {

/// The words that the player has been shown, and so the codes that they are entitled to type.
class Clues {
 public:
  void read(std::string_view text);
  /// Whether the code has stood in a text, whole or in pieces. A piece is a whole word or number. A
  /// name written with its capital stands for the code in capitals.
  bool spell(std::string_view code) const;
  /// Starts a new day: a code is found on the day that it is typed, so yesterday's loose digits and
  /// words spell nothing today.
  void forget();

 private:
  bool spellInPieces(std::string_view code) const;

  std::set<std::string, std::less<>> pieces_;
  std::set<std::string, std::less<>> names_;
};

}  // namespace playthrough
