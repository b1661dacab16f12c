#pragma once

#include "game/core/scenery.h"
#include "game/player/interactable.h"

namespace vq {

/// What examinable items and scan items share: a picture among the scenery, a text, and the keys that
/// decide whether it is there and whether it answers.
class Fixture : public Interactable, public DepthSorting {
 public:
  /// It is drawn, but takes no notice of the player.
  bool disabled() const { return disabled_; }

  void create() override;
  void step() override;
  void endStep() override;

 protected:
  /// Takes the settings that both kinds have.
  template <typename Settings>
  Fixture(Game& owner, const Settings& settings)
      : Interactable(owner),
        disabled_(settings.disabled || waitingFor(settings.disableIf)),
        absent_(waitingFor(settings.killIf) || (settings.oneShot && progress.done(settings.globSet))) {
    globSet = settings.globSet;
    sprite = settings.sprite;
    table = settings.table;
    myLabel = settings.myLabel;
    first = settings.first;
    again = settings.again;
    emotes = settings.emotes;
    if (settings.animated) frameRate = animationRate;
  }

  static constexpr double animationRate = perTick(0.3);

  /// The second label in the head of its table.
  std::string otherName() const { return game.texts.at(ownTable(), Cell{0, 1}); }

 private:
  bool waitingFor(Key key) const { return key && !progress.touched(key); }

  bool disabled_;
  bool absent_;
};

}  // namespace vq
