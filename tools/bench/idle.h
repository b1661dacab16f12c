#pragma once

#include <optional>
#include <string>

#include "runtime/geometry.h"

namespace bench {

/// A program's own use of the processor, in shares of one core, while it waits on its first screen
/// in a window that fills a virtual screen of this size. `command` is run by the shell, in a new home.
/// Unset when there is no virtual screen to be had, or the program has ended by then.
std::optional<double> idleCores(const std::string& command, rt::Size screen);

/// The command that starts the game that was built beside this program.
std::string gameCommand();

}  // namespace bench
