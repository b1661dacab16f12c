#pragma once

#include "game/core/game.h"

namespace vq {

/// Stands in every room that can be a checkpoint. It names the room's kind, notes where the game would
/// resume, and has the save manager consider a save.
class objCTRLcheckpoint : public Object {
 public:
  using Object::Object;

  void create() override;
};

/// While one is in the room, requests to save are cancelled.
class objDontSave : public Object {
 public:
  using Object::Object;
};

/// Whether the loading rooms can bring a game saved in this state back to its checkpoint.
bool hasResumeRoute(const Missions& missions, const State& state);
/// The loading room that does so.
Room loadingRoomFor(const State& state);

}  // namespace vq
