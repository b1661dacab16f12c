#pragma once

#include <optional>

#include "game/core/fade.h"
#include "game/core/room_setup.h"
#include "game/player/interactable.h"

namespace vq {

struct HotspotSettings {
  TextRef myLabel = {};
  std::optional<Room> whichRoom = {};  ///< Unset: it only shows its label.
  bool bringMeBack = false;            ///< It stores the return point.
};

/// An invisible zone, such as the bed, whose confirm press fades to a scene.
class objItemHotspot : public Interactable {
 public:
  objItemHotspot(Game& owner, HotspotSettings settings);

  std::optional<Room> whichRoom() const { return settings_.whichRoom; }

  void draw(Draw& draw) override;

 private:
  void touch() override;
  void left() override;

  HotspotSettings settings_;
  FadeCue leave_{this, game, [this] { game.goTo(*settings_.whichRoom); }};
};

/// `hotspot(room, "bed", {.myLabel = "txt_bed"_txt, .whichRoom = Room::cutBedtime});`
objItemHotspot& hotspot(RoomSetup& room, Where where, HotspotSettings settings);

/// A glint that marks something worth a look.
class objHotspotGlow : public Object {
 public:
  explicit objHotspotGlow(Game& owner);

  void animationEnd() override;
  void draw(Draw& draw) override;
};

/// A zone with a pointer above it while the player is inside.
class objInt1 : public Object {
 public:
  explicit objInt1(Game& owner);

  void draw(Draw& draw) override;
};

}  // namespace vq
