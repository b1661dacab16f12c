#pragma once

#include <string>

#include "game/core/game.h"

namespace vq {

/// Waits for the desktop store's client, then judges the achievements and takes the screenshots that
/// the client asks for. In a build without that store it removes itself.
class objSteamCTRL : public Object {
 public:
  using Object::Object;

  void create() override;
  void roomStart() override;
  void step() override;
  void gameEnd() override;

 private:
  void waitForClient();
  void sweep();
  void takeScreenshot();
  void handOverScreenshot();
  /// The path that the next screenshot takes.
  std::string ssfile() const;

  DesktopStore* store_ = game.services.desktopStore;
  bool steam_api = false;  ///< The client is up.
  int namesTried_ = 0;

  Timer sweep_{this, [this] { sweep(); }};
  Timer wait_{this, [this] { waitForClient(); }};
  Timer screenshot_{this, [this] { takeScreenshot(); }};
  Timer handOver_{this, [this] { handOverScreenshot(); }};
};

}  // namespace vq
