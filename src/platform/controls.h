#pragma once

#include <array>
#include <optional>
#include <utility>

#include "platform/display.h"
#include "platform/pads.h"
#include "runtime/host.h"

namespace platform {

/// Keyboard, mouse, fingers and pads, and what happens to the window.
class Controls {
 public:
  explicit Controls(const Display& display);

  /// Gives the host all that has happened since the last call, and the pads what the game asks of them.
  void exchange(rt::Host& host);
  /// Whether the window's picture may have been lost since the last call: it was uncovered, shown again
  /// or resized.
  bool takeExposure() { return std::exchange(exposed_, false); }

 private:
  void take(const SDL_Event& event, rt::Host& host);
  void takeWindow(const SDL_WindowEvent& event, rt::Host& host);
  void takeMouse(int x, int y, rt::Host& host) const;
  void takeFinger(const SDL_TouchFingerEvent& event, rt::Host& host);

  const Display& display_;
  Pads pads_;
  std::array<std::optional<SDL_FingerID>, rt::Input::pointerDevices> fingers_;
  bool exposed_ = true;
};

}  // namespace platform
