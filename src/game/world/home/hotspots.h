#pragma once

#include <optional>

#include "game/core/fade.h"
#include "game/player/interactable.h"

namespace vq {

/// A hotspot that leads out of play and remembers the way back.
class StoryHotspot : public Interactable {
 public:
  using Interactable::Interactable;

 protected:
  /// Shows the tap button, and leaves for `destination` on a press. Without one it refuses.
  void offer(std::optional<Destination> destination);

 private:
  Destination destination_{};
  FadeCue leave_{this, game, [this] { game.goTo(destination_); }};
};

/// The shuttle's hatch, which opens the map. It is there only while there is somewhere to fly.
class objMissionSelect : public StoryHotspot {
 public:
  using StoryHotspot::StoryHotspot;

  void create() override;

 private:
  void touch() override;
};

/// Where the player talks to the AI in person.
class objCoreAccess : public StoryHotspot {
 public:
  using StoryHotspot::StoryHotspot;

  /// Unset while the core does not answer.
  std::optional<Destination> route() const;

  void create() override;

 private:
  void touch() override;
};

}  // namespace vq
