#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/game.h"

namespace vq {

struct DebugSettings {
  bool turnOnDebugMode = false;  ///< The overlay is up as each room starts.
  bool turnOnTestMode = false;   ///< The debug key may show it.
  bool showDebugButtons = false;
  bool allowDebugToggle = false;        ///< H shows and hides the buttons.
  bool showConstantInputDebug = false;  ///< A line about the input is logged and drawn in every frame.
  bool debugObjectDepths = false;       ///< The instances of `objectDepthRooms` are logged on entering.
  std::vector<Room> objectDepthRooms{"colAMission"_room};

  /// Everything is off unless it is a developer build.
  static DebugSettings of(const BuildTarget& build);
};

/// The developer overlay: panels of live state and the hotkeys that go with them, while the debug key
/// is held. It ends with its room, and so do the launcher and the buttons that it makes.
class objDebug : public Object {
 public:
  objDebug(Game& owner, DebugSettings settings);

  void create() override;
  void step() override;
  void drawOverlayEnd(Draw& draw) override;

 private:
  void CreateDebugObjects();
  void ListRoomObjectDepths() const;
  bool showsInputLine() const { return settings_.showConstantInputDebug && game.room() != "setup"_room; }
  std::string inputLine() const;

  void readSwitchKeys();
  void readHotkeys();
  void resetToDayOne();
  void stepDay(int by);
  void drawPanels(Draw& draw);
  void drawVitals(Draw& draw);

  DebugSettings settings_;
  std::int64_t lastMilliseconds_ = game.host.milliseconds;
  double frameMilliseconds_ = 1000.0 / rt::framesPerSecond;  ///< A running mean.
};

}  // namespace vq
