#pragma once

#include <SDL.h>

#include <array>

#include "runtime/input.h"

namespace platform {

/// The game controllers. Each takes the lowest free slot when it is plugged in.
class Pads {
 public:
  Pads();
  Pads(const Pads&) = delete;
  Pads& operator=(const Pads&) = delete;
  ~Pads();

  /// Ignores an event that is not a pad's.
  void take(const SDL_Event& event, rt::Input& input);
  /// Sets the motors and the lights as the game wants them.
  void drive(const rt::Input& input);

 private:
  void plug(int deviceIndex, rt::Input& input);
  void unplug(int slot, rt::Input& input);
  /// -1, which the input drops, for a pad that has no slot.
  int slotOf(SDL_JoystickID id) const;

  std::array<SDL_GameController*, rt::Input::padSlots> slots_{};
};

}  // namespace platform
