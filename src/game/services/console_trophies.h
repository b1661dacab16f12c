#pragma once

#include "game/core/game.h"

namespace vq {

/// Starts the console's network and grants its trophies, which are the sweep rules alone. On any
/// other machine it removes itself.
class objPlayStationCTRL : public Object {
 public:
  using Object::Object;

  void create() override;
  void roomStart() override;
  void beginStep() override;

 private:
  void startNetwork();
  void sweep();

  ConsoleNetwork* network_ = game.services.console;
  Timer sweep_{this, [this] { sweep(); }};
  Timer start_{this, [this] { startNetwork(); }};
};

}  // namespace vq
