#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/dialogue/talk.h"
#include "playthrough/request.h"

namespace vq {
class objAnswers;
}  // namespace vq

namespace playthrough {

/// What the request fixes of the story: the ending, the partners of the three mega dates and, when it
/// aims for them, the answers that the achievements count. The answers that it leaves open come from the
/// seed.
class Wishes {
 public:
  Wishes(const Request& request, rt::Random& random);

  /// The answer wanted to the question on show, if any is.
  std::optional<vq::Choice> answer(vq::Game& game, const vq::objAnswers& answers) const;

  /// Unset where the seed decides.
  std::optional<vq::Partner> partnerOf(std::size_t megaDate) const { return partners_.at(megaDate); }

 private:
  std::optional<vq::Choice> choosePartner(const vq::Game& game, const vq::objAnswers& answers,
                                          vq::Partner partner) const;

  std::optional<vq::Ending> ending_;
  std::array<std::optional<vq::Partner>, 3> partners_;
  bool aim_;
};

std::string_view wordFor(vq::Partner partner);
std::string_view wordFor(vq::Ending ending);

}  // namespace playthrough
