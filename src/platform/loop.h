#pragma once

#include <functional>
#include <string>

#include "runtime/host.h"

namespace platform {

/// Opens the window and the devices, and calls `runFrame` sixty times a second until it returns false.
/// Throws FatalError when the game cannot go on.
void run(rt::Host& host, const std::string& title, rt::Sprite icon, const std::function<bool()>& runFrame);

}  // namespace platform
