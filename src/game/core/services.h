#pragma once

namespace vq {

class DesktopStore;
class OnlineStore;
class ConsoleNetwork;

/// The store or console network that the program is linked to; each is null when it is not available.
/// They outlive the game and its restarts. See `game/services/interfaces.h`.
struct Services {
  DesktopStore* desktopStore = nullptr;
  OnlineStore* onlineStore = nullptr;
  ConsoleNetwork* console = nullptr;
};

}  // namespace vq
