#pragma once

#include <optional>
#include <string_view>

#include "game/presentation/sound/room_sound.h"

namespace vq {

/// Plays one of the key clicks.
void scr_keySound(Game& game);

/// Gives a controller the home base's ambience and, until night, its theme.
objSoundBGM& scr_colABGM(objSoundBGM& controller);
/// Has a controller fade the home theme out.
objSoundStop& scr_colAstopBGM(objSoundStop& controller);

/// A sound group's name for the log, or "none".
std::string_view AudioGroupNameSafe(std::optional<int> group);

/// Starts the theme of the first domes mission, and leaves it playing.
class objSoundAgro1 : public Object {
 public:
  using Object::Object;

  void create() override;
};

}  // namespace vq
