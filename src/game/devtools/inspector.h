#pragma once

#include <vector>

#include "game/devtools/debug_tools.h"

namespace vq {

/// Words the live state as panels. It is a friend of the objects whose insides it shows.
class Inspector {
 public:
  explicit Inspector(Game& subject) : game(subject) {}

  // A panel about something that is not there is left out.
  std::vector<DebugPanel> leftColumn() const;
  std::vector<DebugPanel> rightColumn() const;

 private:
  DebugPanel display() const;
  DebugPanel globals() const;
  DebugPanel story() const;
  DebugPanel saving() const;
  DebugPanel textBox() const;
  DebugPanel input() const;
  DebugPanel audio() const;
  DebugPanel player() const;
  DebugPanel missions() const;
  DebugPanel keyboard() const;
  DebugPanel holoPuzzle() const;
  DebugPanel storyScenes() const;
  DebugPanel controller() const;
  DebugPanel hallTrigger() const;

  Game& game;
  const State& state = game.state;
  rt::World& world = game.world;
};

}  // namespace vq
