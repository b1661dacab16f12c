#include "playthrough/wishes.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/dialogue/answer_box.h"
#include "game/dialogue/text_box.h"

namespace playthrough {
namespace {

using namespace vq;
using enum Choice;

/// Who is asked for, at each of the three evenings on which Tally offers a hologram.
constexpr Key megaDateChoices[] = {"cla_tr14"_key, "cut_day10_sync"_key, "cla_ship03"_key};
/// The offer's first page names Radove and Vozi and turns over; the second names Rizodu and Vovera and
/// turns back.
constexpr TextName hologramOffer = "ttl_cut_holoChoice"_txt;
constexpr Cell firstOffered{2, 0};

/// Where the ending is chosen: alone, or together.
constexpr Key endingChoice = "cut_day16_end02"_key;

/// The answers that the achievements read.
constexpr std::pair<Key, Choice> counted[] = {
    // A shoulder to cry on, at the first mega date with Radove.
    {"megadate01_03d"_key, triangle},
    // The science question, at the second.
    {"megadate02_01"_key, triangle},
    // Vozi's second and third evenings, both times the hardest answer.
    {"dat_vozi02_03"_key, circle},
    {"dat_vozi03_01"_key, circle},
    // The warmest answer at each mega date, which the partner's whole story also needs.
    {"megadate01_07"_key, square},
    {"megadate02_07"_key, square},
    {"megadate03_13a"_key, square},
};

constexpr Partner others[] = {Partner::vozi, Partner::vovera, Partner::rizodu};

}  // namespace

Wishes::Wishes(const Request& request, rt::Random& random) : ending_(request.ending), aim_(request.aim) {
  if (request.partner) {
    partners_.fill(request.partner);
  } else if (aim_) {
    // Radove for the first achievement of the mega dates, then never the same partner twice running.
    partners_[0] = Partner::radove;
    partners_[1] = random.pick(std::vector(std::begin(others), std::end(others)));
    std::vector<Partner> third{Partner::radove};
    std::ranges::copy_if(others, std::back_inserter(third), [&](Partner p) { return p != partners_[1]; });
    partners_[2] = random.pick(third);
  }
}

std::optional<Choice> Wishes::answer(Game& game, const objAnswers& answers) const {
  const auto* box = game.world.find<objTextBox>();
  if (!box || !box->curObj()) return std::nullopt;
  const Key asker = box->curObj()->globSet;
  std::optional<Choice> wanted;
  if (const auto mega = std::ranges::find(megaDateChoices, asker); mega != std::end(megaDateChoices)) {
    if (const auto partner = partners_[indexOf(mega - std::begin(megaDateChoices))])
      wanted = choosePartner(game, answers, *partner);
  } else if (asker == endingChoice && ending_) {
    wanted = *ending_ == Ending::vornal ? square : triangle;
  } else if (aim_) {
    if (const auto aimed = std::ranges::find(counted, asker, &std::pair<Key, Choice>::first);
        aimed != std::end(counted))
      wanted = aimed->second;
  }
  return wanted && answers[*wanted].offered() ? wanted : std::nullopt;
}

std::optional<Choice> Wishes::choosePartner(const Game& game, const objAnswers& answers,
                                            Partner partner) const {
  // The pages of the offer are told apart by their first name.
  const bool firstPage = answers[square].text == game.texts.at(hologramOffer, firstOffered);
  switch (partner) {
    case Partner::radove: return firstPage ? square : circle;
    case Partner::vozi: return firstPage ? triangle : circle;
    case Partner::rizodu: return firstPage ? circle : square;
    case Partner::vovera: return firstPage ? circle : triangle;
    case Partner::none: break;
  }
  return std::nullopt;
}

std::string_view wordFor(Partner partner) {
  constexpr std::string_view names[] = {"nobody", "Radove", "Vozi", "Vovera", "Rizodu"};
  return names[indexOf(static_cast<int>(partner) + 1)];
}

std::string_view wordFor(Ending ending) { return ending == Ending::vornal ? "Vornal" : "Quibri"; }

}  // namespace playthrough
