#pragma once

#include <optional>
#include <span>

#include "game/core/fade.h"
#include "game/player/input.h"

namespace vq {

/// A marker on the shuttle's map.
struct MapCell {
  int column;
  int row;
  Vec marker;
  std::optional<Site> site;  ///< Unset: home.

  Area area() const;
};

/// What confirming a cell would do.
struct MapOffer {
  TextName label;
  bool canPress = false;
  bool usable = false;  ///< The confirm glyph is shown.
};

/// The rift is on the map on the last day only.
std::span<const MapCell> mapCells(int day);
MapOffer offerOf(const MapCell& cell, const State& state);

/// The map's cursor: moves between the markers, and starts the flight or goes back.
class objMissionCursor : public Object {
 public:
  using Object::Object;

  const MapCell& cell() const { return *cell_; }
  const MapOffer& offer() const { return offer_; }

  void create() override;
  void step() override;

 private:
  struct Push {
    bool right, left, up, down;
  };

  void applyCellRules();
  Push readStick();
  Push readDirections();
  void followPointer();
  void moveBy(int columns, int rows);
  void moveTo(const MapCell& cell);
  bool confirmPressed();
  bool backPressed();
  bool steering() const;
  void close(bool fly);
  void leave();

  const MapCell* cell_ = nullptr;
  MapOffer offer_;
  Mission chosen_{Site::comms};
  Push stickHeld_{};
  Vec lastPointer_;
  DoubleTap taps_;
  bool tappedBackButton_ = false;
  bool flying_ = false;
  FadeCue leave_{this, game, [this] { leave(); }};
};

/// The map's picture, and the label that says what the marked cell offers.
class objMissionUI : public Object {
 public:
  using Object::Object;

  void create() override;
  void step() override;
  void drawOverlay(Draw& draw) override;
  void roomEnd() override { state.terminal = Terminal::closed; }

 private:
  void drawHowTo(Draw& draw, Rect label) const;

  Timer pressed_{this};
};

}  // namespace vq
