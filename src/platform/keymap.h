#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/input.h"

namespace platform {

/// A letter or a sign is what the layout prints on the key. Where that is nothing the game knows, as
/// on a Cyrillic keyboard, and in the row of digits, it is what a US keyboard has in that place.
std::optional<rt::Key> keyOf(const SDL_Keysym& key);

}  // namespace platform
