#pragma once

#include <string>
#include <vector>

#include "game/core/fade.h"
#include "game/player/arrival.h"
#include "game/player/interactable.h"

namespace vq {

/// The word after the name of an exit with a lock.
enum class LockLabel {
  plain,        ///< None.
  locked,       ///< Locked or unlocked.
  usable,       ///< Accessible or inaccessible.
  investigate,  ///< A door: that word alone once it is open. An obstacle: investigate or accessible.
};

/// What doors and lifts share: an invisible zone that takes the player away behind a fade.
/// `world.all<Exit>()` lists a room's ways out.
class Exit : public Interactable {
 public:
  /// Whether a press would be refused now.
  virtual bool locked() const = 0;
  /// A door's one, or a lift's in the order of its answers.
  virtual std::vector<Arrival> destinations() const = 0;
  /// From the opening until the room changes.
  bool leaving() const { return depart_.pending(); }

  void draw(Draw& draw) override;

 protected:
  explicit Exit(Game& owner);

  /// The player is in reach, and no fade is under way.
  virtual void offer() = 0;
  /// Changes the room; the screen is black.
  virtual void depart() = 0;
  virtual bool storesReturnPoint() const { return false; }

  /// Takes the label strip and the tap button. True at a confirm press with no text on show.
  bool pressed(std::string label, Action action = Action::confirm);
  /// Starts the fade. The exit departs after its signal, unless the player has walked off by then.
  void beginLeaving() { depart_.start(); }
  /// Blocks control and begins leaving.
  void open();
  /// Blocks control and opens the exit's own text.
  void speak();
  std::string nameWith(TextName word) const { return name() + " - " + game.texts[word]; }
  std::string styledName(LockLabel style) const;

  void textClosed() override;

 private:
  void touch() final;
  bool confirmDeparture();

  FadeCue depart_{this, game, [this] { depart(); }};
};

}  // namespace vq
