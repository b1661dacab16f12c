#pragma once

#include <vector>

#include "playthrough/hands.h"
#include "playthrough/survey.h"

namespace playthrough {

/// Walking up to one thing and using it.
class Errand {
 public:
  Errand(vq::Game& game, Thing thing, rt::Random& random);

  const Thing& thing() const { return thing_; }
  /// Whether it came as far as the thing. One that is broken off before that has not been tried.
  bool arrived() const { return waited_ > 0; }
  /// Makes the next move. False when there is none left to make.
  bool advance(Hands& hands);

 private:
  vq::Game& game_;
  Thing thing_;
  std::vector<rt::Vec> way_;
  std::int64_t giveUpAt_;
  int waited_ = 0;  ///< Moves since the arrival.
};

}  // namespace playthrough
