#pragma once

#include <string>
#include <string_view>

#include "runtime/host.h"

namespace vq {

/// Precedes the one-time code with which the online store's launcher starts the game.
inline constexpr std::string_view exchangeCodePrefix = "-AUTH_PASSWORD=";

/// What follows the prefix in the first parameter that has it; empty when none does.
std::string GetEpicLaunchParameter(const rt::Host& host, std::string_view prefix);

/// Appends the command line to the store's diagnostic file, without the exchange code.
void dumpLaunchParameters(const rt::Host& host);

}  // namespace vq
