#pragma once

#include <optional>
#include <string_view>

#include "game/core/room_setup.h"
#include "game/dialogue/trigger.h"
#include "game/player/doors.h"
#include "game/presentation/sound/room_sound.h"

namespace vq {

/// Where the shuttle sets the player down, in most start rooms.
inline constexpr Vec landingPad{232, 264};

/// What differs between the places where missions begin.
struct Landing {
  TriggerSettings intro;  ///< Said on stepping out of the shuttle.
  /// A spot that the intro speaks of, which the view shows, clear of the text panel, while it is open.
  std::string_view introShows = {};
  std::optional<Doorway> wayIn = {};            ///< At the spot "way-in", until the mission is done.
  std::optional<TriggerSettings> closing = {};  ///< Said on coming back with the mission done.
};

/// Fills a mission's start room with the shuttle, the rain and the checkpoint. The shuttle stands so
/// that its ramp ends at the mission's start point. Returns the sound controller, which is playing the
/// rain, for a theme or more ambience.
objSoundBGM& landing(RoomSetup& room, const Landing& settings);

/// Takes the view to a spot while a talk that speaks of it is open, and eases it back to the player once
/// the talk has closed. The player waits until the view is on them again.
class objViewHold : public Object {
 public:
  objViewHold(Game& owner, Rect shown, const Talker& talk);

  /// What the view is taken to, while it is.
  std::optional<Rect> holding() const;

  void step() override;
  void endStep() override;
  void roomEnd() override;

 private:
  enum class Phase { waiting, showing, returning };

  /// Where the view comes to rest to show it.
  Vec restingCorner(Rect seen) const;
  /// Sets how fast the camera moves this frame, on its way to a corner.
  void paceTo(Vec corner);

  Rect shown_;
  Handle<const Talker> talk_;
  Phase phase_ = Phase::waiting;
};

}  // namespace vq
