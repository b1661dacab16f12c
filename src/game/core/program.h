#pragma once

#include <memory>

#include "game/core/game.h"

namespace vq {

/// The game across its restarts. This is what `main`, the tools and the tests run.
class Program {
 public:
  Program(rt::Host& host, const Content& content, BuildTarget build, Services services = {});
  ~Program() { game_->world.end(); }

  /// Runs one frame. False once the game has quit.
  bool runFrame();
  /// A restart replaces it.
  Game& game() { return *game_; }

 private:
  void launch();

  rt::Host& host_;
  const Content& content_;
  BuildTarget build_;
  Services services_;
  std::unique_ptr<Game> game_;
};

}  // namespace vq
