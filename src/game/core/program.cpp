/*
 * Runs one Game at a time and replaces it on a restart, but only at the start of the next frame,
 * so no Game is destroyed inside its own frame.
 */
#include "game/core/program.h"

namespace vq {

Program::Program(rt::Host& host, const Content& content, BuildTarget build, Services services)
    : host_(host), content_(content), build_(build), services_(services) {
  launch();
}

bool Program::runFrame() {
  if (game_->exit == Game::Exit::restart) launch();
  game_->world.runFrame();
  return game_->exit != Game::Exit::quit;
}

void Program::launch() {
  // The world is ended while its Game still exists; the first launch has none to end.
  if (game_) game_->world.end();
  game_.reset();
  host_.input.clearTouchKeys();
  game_ = std::make_unique<Game>(host_, content_, build_, services_);
  game_->start();
}

}  // namespace vq
