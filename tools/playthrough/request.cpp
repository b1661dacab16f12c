/*
 * Reads the command line into a Request, starting from its defaults. parse sets the plain switches
 * itself and passes any other word, with the one after it, to takeOption. Whatever is refused on
 * the way comes out of parse with the usage added.
 */
#include "playthrough/request.h"

#include "arguments.h"

namespace playthrough {
namespace {

using namespace arguments;

// The values in brackets restate the defaults of Request, so the two must change together.
constexpr std::string_view usage = R"(usage: playthrough [OPTION...]
Plays the game from its boot by input events alone, finding its own way. The same options give the same run.

  --seed N           decides the answers, the partners and the order of the missions (1)
  --input KIND       keyboard, mouse, pad or touch (keyboard)
  --language CODE    en, es, fr or ja (en), as a player sets it in the saved game
  --until-day D      stops on that morning (6); 17 plays through an ending to the title
  --ending NAME      vornal or quibri
  --partner NAME     radove, vozi, vovera or rizodu, at all three mega dates
  --aim              gives the answers that the achievements count; without --partner, the mega
                     dates are with Radove first and then with someone else each time
  --saves DIR        real save files; a saved game that is there is continued
  --transcript FILE  each room, label, page and answer
  --shots DIR        screenshots along the way
  --restart          throws the game away at each checkpoint, and continues from the save
  --chaos            bursts of random input, anywhere
  --log              prints the game's diagnostic channel)";

// The names for InputKind stand in the order of its enumerators, and the two lists must be kept in
// step. The highest day is lastDay + 1, which Run takes as playing on through an ending. An option
// given twice keeps its last value.
void takeOption(Request& request, std::string_view option, std::string_view value) {
  if (option == "--seed")
    request.seed = number(value);
  else if (option == "--input")
    request.input = choice<InputKind>(value, {"keyboard", "mouse", "pad", "touch"});
  else if (option == "--language")
    request.language = choice<vq::Language>(value, {"en", "es", "fr", "ja"});
  else if (option == "--until-day")
    request.untilDay = number(value, 0, vq::lastDay + 1);
  else if (option == "--ending")
    request.ending = choice<vq::Ending>(value, {"vornal", "quibri"});
  else if (option == "--partner")
    request.partner = choice<vq::Partner>(value, {"radove", "vozi", "vovera", "rizodu"}, vq::Partner::radove);
  else if (option == "--saves")
    request.saves = value;
  else if (option == "--transcript")
    request.transcript = value;
  else if (option == "--shots")
    request.shots = value;
  else
    refuse(option);
}

}  // namespace

Request Request::parse(std::span<char*> words) try {
  Request request;
  // An option with a value moves i on twice: in "--seed 3 --chaos", word 0 takes word 1 and the
  // loop goes on at word 2. The next word is taken whatever it looks like, so "--seed --chaos"
  // offers "--chaos" as the seed. An option at the very end has no value and is refused.
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    // Help leaves as an exception too, so the caller needs no separate case for it. It already
    // holds the usage and passes by the handler below.
    if (word == "--help") throw std::invalid_argument(std::string(usage));
    if (word == "--restart")
      request.restart = true;
    else if (word == "--chaos")
      request.chaos = true;
    else if (word == "--log")
      request.log = true;
    else if (word == "--aim")
      request.aim = true;
    else if (++i < words.size())
      takeOption(request, word, words[i]);
    else
      refuse(word);
  }
  return request;
} catch (const Nonsense& nonsense) {
  throw nonsense.with(usage);
}

}  // namespace playthrough
