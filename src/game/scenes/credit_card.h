#pragma once

#include "game/core/game.h"

namespace vq {

/// A credit line with its slanted rule, as both the opening and the closing cards set it.
void drawCredit(Game& game, Draw& draw, std::string_view text, int wrapWidth, Vec offset = {});

/// One of the opening's cards: it fades in over the scene, stays for three seconds and fades out.
class objTitleCredits : public Object {
 public:
  objTitleCredits(Game& owner, TextName text);

  Timer start{this, [this] { shown_.arm(90_ticks); }};

  void step() override;
  void drawOverlay(Draw& draw) override;

 private:
  TextName text_;
  Timer shown_{this};
};

/// Starts the room's card when the player first walks into it.
class objCreditTrigger : public Object {
 public:
  using Object::Object;

  void contact(rt::Instance&) override;
};

}  // namespace vq
