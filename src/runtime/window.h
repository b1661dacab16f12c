#pragma once

#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

/// The window as the game sees it. A request shows here at once; the platform then carries it out
/// and writes back what really happened.
struct Window {
  bool fullscreen = false;
  Size size{1920, 1080};
  Vec position;
  Size display{1920, 1080};
  bool focused = true;
  bool suspended = false;       ///< The system has put the program to sleep.
  bool closeRequested = false;  ///< The player closed the window; the game quits when it is safe.

  struct Requests {
    bool mode = false;
    bool size = false;
    std::vector<std::string> screenshots;  ///< Paths of PNG files to write from this frame.
  } requests;

  /// Whether the player can be taken to be looking.
  bool attended() const { return focused && !suspended; }

  void setFullscreen(bool on) {
    fullscreen = on;
    requests.mode = true;
  }

  void resize(Size to) {
    size = to;
    requests.size = true;
  }
};

}  // namespace rt
