#pragma once

#include "game/core/fade.h"

namespace vq {

/// Stands in a play room, and sends the player into that room's story scene when its time has come.
class objCTRLcutscene : public Object {
 public:
  using Object::Object;

  void roomStart() override;
  void step() override;

 private:
  void begin();
  void enterScene();

  const SceneWatch* watch_ = nullptr;
  bool goNow_ = false;
  Vec whereTo_;
  FadeCue fade_{this, game, [this] { enterScene(); }};
};

}  // namespace vq
