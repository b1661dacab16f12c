#pragma once

#include <filesystem>
#include <set>
#include <utility>

#include "game/core/game.h"
#include "platform/display.h"
#include "platform/renderer.h"

namespace playthrough {

/// Takes numbered screenshots with the real renderer: in each room, one of each kind of moment.
class Photographer {
 public:
  Photographer(std::filesystem::path folder, const rt::Catalog& catalog);

  /// Looks at the frame that has just run.
  void watch(vq::Game& game);
  void shoot(const vq::Game& game, std::string_view moment);

 private:
  const std::filesystem::path folder_;
  const platform::Display display_ = platform::Display::headless({1280, 720});
  platform::Renderer renderer_;
  std::set<std::pair<vq::Room, std::string_view>> taken_;
  std::pair<vq::Room, std::string_view> view_{};
  int framesInView_ = 0;
  int count_ = 0;
};

}  // namespace playthrough
