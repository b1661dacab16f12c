#pragma once

#include <functional>

#include "game/core/program.h"
#include "game/core/room_setup.h"

namespace vq::test {

const rt::Catalog& bakedCatalog();

/// The real game with the real assets and no devices, standing in its first room.
class Stage {
 public:
  /// A room for tests to fill.
  static constexpr Room testRoom = "demo1"_room;

  /// `files` are the saved files that the game finds at boot.
  explicit Stage(BuildTarget build = {}, rt::SaveFiles files = {}, Services services = {});

  rt::MemoryStore store;
  rt::Host host{bakedCatalog(), store, 1};
  Content content;
  Program program;

  Game& game() { return program.game(); }
  State& state() { return game().state; }
  Progress& progress() { return game().progress; }

  /// Goes to a room as if in play, and runs its first frame.
  void enter(Room room);
  /// The same with `testRoom`, a blank screen with no walls, filled by `setUp`.
  void enter(std::function<void(RoomSetup&)> setUp, rt::Plan plan = {});
  /// Makes a room an empty one, so that a test can end there.
  void blank(Room room);

  void run(Frames frames = 1_frames);
  /// The number of frames that it took, or -1 if the condition did not come about within the limit.
  int runUntil(const std::function<bool()>& condition, Frames limit = 3600_frames);
  int runUntilIn(Room room, Frames limit = 3600_frames);

  void hold(rt::Key key, bool down = true) { host.input.feed(rt::KeyEvent{key, down}); }
  // Each presses, runs one frame and lets go.
  void press(rt::Key key);
  void press(rt::PadButton button, int slot = 0);
  void click(Vec canvasPoint);

  /// Whether a text in this frame's overlay contains `words`.
  bool shows(std::string_view words) const;
  bool playing(Sound sound) const { return host.mixer.playing(sound); }
};

}  // namespace vq::test
