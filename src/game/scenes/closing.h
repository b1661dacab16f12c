#pragma once

#include "game/core/fade.h"

// How both endings close: the title's two words, the ten credit cards and the goodbye.

namespace vq {

/// The title's two words side by side over the ending's last shot. It fades the screen to the ending's
/// colour, goes on into the credits, and there lets the other ending's word go first, then its own.
class objTitleEndLogo : public Object {
 public:
  explicit objTitleEndLogo(Game& owner);

  void step() override;
  void roomStart() override;
  void drawOverlay(Draw& draw) override;

 private:
  enum class Word { standing, fading, gone };

  struct Half {
    double alpha = 0;
    Word word = Word::standing;
  };

  void letGo(Half& half, Timer& other);

  Half vornal_;
  Half quibri_;
  bool fadingIn_ = true;
  Timer vornalGoes_{this, [this] { letGo(vornal_, quibriGoes_); }};
  Timer quibriGoes_{this, [this] { letGo(quibri_, vornalGoes_); }};
  Timer removal_{this, [this] { remove(); }};
  FadeCue leave_;
};

/// The ten cards, one after the other, in the ending's colours.
class objTitleEndCredits : public Object {
 public:
  explicit objTitleEndCredits(Game& owner);

  void roomStart() override { next_.arm(120_ticks); }
  void step() override;
  void drawOverlay(Draw& draw) override;

  /// The card on show: -1 before the first.
  int card() const { return card_; }

 private:
  enum class Phase { idle, fadingIn, holding, fadingOut };

  void showNext();

  int card_ = -1;
  Phase phase_ = Phase::idle;
  Timer next_{this, [this] { showNext(); }};
  Timer hold_{this, [this] {
                phase_ = Phase::fadingOut;
                next_.arm(60_ticks);
              }};
  Timer leave_{this, [this] { game.goTo("titleTheEnd"_room); }};
};

/// Says goodbye to the player by name, and offers to start over.
class objTitleTheEnd : public Object {
 public:
  explicit objTitleTheEnd(Game& owner);

  void step() override;
  void drawOverlay(Draw& draw) override;

  bool offering() const { return offered_; }

 private:
  double greeting_ = 0;
  double prompt_ = 0;
  bool rising_ = true;
  bool greets_ = false;
  bool offered_ = false;
  bool confirmed_ = false;
  Timer greet_{this, [this] { greets_ = true; }};
  Timer offer_{this, [this] { offered_ = true; }};
  Timer fade_{this, [this] { leave_.start(); }};
  FadeCue leave_{this, game, [this] { game.goTo("endDump"_room); }};
};

/// A black cover in the world that clears at once, for a room that begins in the dark.
class objTitleFade : public Object {
 public:
  explicit objTitleFade(Game& owner, bool slowFade = false);

  void step() override;
  void draw(Draw& draw) override;

 private:
  bool clearing_ = false;
  double rate_;
  Timer begin_{this, [this] { clearing_ = true; }};
};

/// The credits and the goodbye card.
void addClosingScenes(Rooms& rooms);

}  // namespace vq
