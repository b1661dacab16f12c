#pragma once

#include "bench/timing.h"
#include "platform/display.h"
#include "platform/renderer.h"

namespace bench {

/// The game's renderer on a display that nobody sees. There can be one at a time.
class Screen {
 public:
  static constexpr rt::Size size{1920, 1080};

  explicit Screen(const rt::Catalog& catalog) : renderer_(display_, catalog) {}

  /// Returns when the last pixel is drawn.
  void show(const rt::Picture& picture);

 private:
  platform::Display display_ = platform::Display::headless(size);
  platform::Renderer renderer_;
};

/// The least that a frame costs on this machine, drawn without the game's renderer: 300 sprites in a
/// 320×180 picture, enlarged under a translucent box. It needs the display to itself.
Times timeFloor(int frames);

}  // namespace bench
