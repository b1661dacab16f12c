#pragma once

#include <string_view>
#include <utility>

#include "game/core/game.h"

namespace vq {

/// Where something is placed: a spot that the room's picture names, a point, or an area.
struct Where {
  Where(const char* name) : spot(name) {}
  Where(std::string_view name) : spot(name) {}
  Where(Vec point) : area{point.x, point.y, 0, 0} {}
  Where(Rect zone) : area(zone) {}

  std::string_view spot;
  Rect area;
};

/// What a room's function fills the room through. It runs at every entry.
class RoomSetup {
 public:
  explicit RoomSetup(Game& owner) : game(owner), state(owner.state), progress(owner.progress) {}

  Game& game;
  State& state;
  Progress& progress;

  Room id() const { return game.room(); }
  bool done(Key key) const { return progress.done(key); }
  bool touched(Key key) const { return progress.touched(key); }

  /// Throws FatalError when the picture has no such spot.
  Rect area(Where where) const;

  /// Creates a `Kind(game, arguments...)`. In an area it stands at the middle of the lower edge, and
  /// the area is what the player touches.
  template <typename Kind, typename... Arguments>
  Kind& place(Where where, Arguments&&... arguments) {
    const Rect spot = area(where);
    return game.adopt(new Kind(game, std::forward<Arguments>(arguments)...), spot);
  }

  /// Creates something that needs no place.
  template <typename Kind, typename... Arguments>
  Kind& add(Arguments&&... arguments) {
    return game.spawn<Kind>(std::forward<Arguments>(arguments)...);
  }

  /// Shows or hides a layer of the picture. Throws FatalError when there is no such layer.
  void show(std::string_view layer, bool visible = true);
};

}  // namespace vq
