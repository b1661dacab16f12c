#pragma once

#include "game/core/game.h"

// Kinds that the generic objects ask about without knowing the real thing. Derive from one, or add
// one to the room.

namespace vq {

/// A door passage is playing: control stays blocked, and the fade stays clear until the room ends.
class objDoorPar : public Object {
 public:
  using Object::Object;
};

/// A scene is on, so the home base gets no night cast.
class objCutParent : public Object {
 public:
  using Object::Object;
};

/// A date is on: the fog is a little thinner, and there is no night cast.
class DateMarker : public Object {
 public:
  using Object::Object;
};

}  // namespace vq
