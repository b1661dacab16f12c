/*
 * Looks up command-line values by their prefix and appends the command line to a text file for
 * diagnosis. What comes from the arguments goes through redacted before EpicDebug writes it, which
 * cuts off whatever follows the exchange code's prefix.
 */
#include "game/services/launch_parameters.h"

#include <filesystem>
#include <fstream>

#include "game/core/constants.h"

namespace vq {
namespace {

void EpicDebug(const rt::Host& host, std::string_view line) {
  if (host.localFolder.empty()) return;
  // The error code keeps a failure here from throwing. If the folder cannot be used, the stream
  // test below notices, as it comes after std::endl has flushed the line.
  std::error_code failure;
  std::filesystem::create_directories(host.localFolder, failure);
  std::ofstream file(host.localFolder + "/epic_debug.txt", std::ios::app);
  if (!(file << line << std::endl)) host.log("Could not write the launch parameters");
}

/// Looks anywhere in the parameter, as a careless script passes several as one.
std::string redacted(const std::string& parameter) {
  // The cut runs to the end of the string: "-x -AUTH_PASSWORD=abc -y" loses both abc and -y.
  const std::size_t at = parameter.find(exchangeCodePrefix);
  return at == std::string::npos ? parameter
                                 : parameter.substr(0, at + exchangeCodePrefix.size()) + "<redacted>";
}

}  // namespace

std::string GetEpicLaunchParameter(const rt::Host& host, std::string_view prefix) {
  for (const std::string& parameter : host.arguments)
    if (parameter.starts_with(prefix)) return parameter.substr(prefix.size());
  return {};
}

void dumpLaunchParameters(const rt::Host& host) {
  const auto valueOf = [&](std::string_view prefix) {
    return redacted(GetEpicLaunchParameter(host, prefix));
  };
  EpicDebug(host, fmt::format("=== EPIC LAUNCH PARAMETERS for v{}. ===", verNum));
  for (std::size_t index = 0; index < host.arguments.size(); ++index)
    EpicDebug(host, fmt::format("PARAM[{}] = '{}'", index, redacted(host.arguments[index])));
  EpicDebug(host, "Launcher Sandbox ID: " + valueOf("-epicsandboxid="));
  EpicDebug(host, "Launcher Deployment ID: " + valueOf("-epicdeploymentid="));
}

}  // namespace vq
