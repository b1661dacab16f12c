#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/core/fade.h"
#include "game/core/room_setup.h"
#include "game/story/reel.h"

// A scripted scene is a list in its room's function. Times count from the start of the room.
//
//     scene(room)
//         .shows("sprCutVial"_spr, playOnce)
//         .sound(15_ticks, sndAgroMachineVialEject)
//         .fadeAt(30_ticks, room.state.returnPoint)
//         .backToPlay(Way::backLeft)
//         .records(agr_machine02);

namespace vq {

/// Where a scene leads. A bare room leaves the player's point as it is.
struct Next {
  Next(Room to) : room(to) {}
  Next(Room to, Vec at) : room(to), point(at) {}
  Next(Destination destination) : Next(destination.room, destination.point) {}

  Room room;
  std::optional<Vec> point;
};

/// Runs a scene room: plays its cues on time, ends it, and leaves things in order for the next.
class Director : public objCutParent {
 public:
  using Action = std::function<void()>;

  using objCutParent::objCutParent;

  Director& blocksControl();
  Director& hidesFog();

  /// The scene's own animation, with its origin at the room's corner. Mirrored, it fills the same screen.
  Director& shows(Sprite picture, const Playback& playback = {});
  /// Runs when that animation has stopped. The action may well be `cutAt` or `fadeAt`, counting from then.
  Director& onHold(std::function<void(Director&)> action);

  /// At 0 ticks the action runs at once.
  Director& at(Ticks time, Action action);
  /// `share` is of the effects volume.
  Director& sound(Ticks time, Sound cue, double share = 1);
  /// Without a length it runs on into the next rooms, until one of them `stopsVibration`.
  Director& vibrate(Ticks time, double strength, std::optional<Ticks> length = {});

  // Of several endings, the first to come about holds.
  Director& cutAt(Ticks time, Next next);
  /// The room changes about 25 ticks after the fade begins.
  Director& fadeAt(Ticks time, Next next, FadeColour colour = FadeColour::black);

  /// Runs as the room ends, as do the three below.
  Director& closing(Action action);
  /// Shows the player and the AI again, and gives control back.
  Director& backToPlay(std::optional<Way> arriving = {});
  Director& records(Key key);
  Director& stopsVibration();

  void roomEnd() override;

 private:
  void leave();

  Handle<Reel> reel_;
  std::optional<Next> next_;
  std::vector<Action> closings_;
  FadeCue fade_{this, game, [this] { leave(); }};
};

/// Hides the player and the AI, and gives the room its director. `room.add<Director>()` sets no flags.
Director& scene(RoomSetup& room);

}  // namespace vq
