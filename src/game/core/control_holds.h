#pragma once

#include <bitset>
#include <cstdint>
#include <string>

// Who keeps the player from walking, scanning and confirming. Each blocker takes its own hold and gives
// back only that one; the player is blocked while any hold is taken.

namespace vq {

enum class Hold : std::uint8_t {
  scene,      ///< A screen that is not played: a scene, a story, a date, a loading room, the title.
  door,       ///< The way out, from the press until the next room has shown itself.
  text,       ///< A text that is open, or about to open: what opens one may take it first.
  terminal,   ///< A terminal frame; after an accepted entry, until the next room starts.
  menu,       ///< The mission map.
  device,     ///< A switch at work.
  item,       ///< An item being carried off.
  camera,     ///< A view that travels before the player may walk.
  developer,  ///< The developer's key.
};

/// How long a hold may last: given back before its room ends, or carried into the rooms that follow.
enum class Span : std::uint8_t { room, rooms };

class ControlHolds {
 public:
  static constexpr std::size_t owners = static_cast<std::size_t>(Hold::developer) + 1;

  void take(Hold owner, Span span = Span::room);
  void release(Hold owner);
  /// Control comes back whoever held it. Only for the moments meant to free the player whatever
  /// happened before: a fade that has shown the next room, the end of a scene, a loading room's end.
  void handBackAll();

  bool held() const { return taken_.any(); }
  bool holds(Hold owner) const { return taken_.test(bit(owner)); }
  /// The holds taken for one room that are still taken, by name ("text, scan"); empty when none. The
  /// game asks at each room change.
  std::string strays() const;

 private:
  static std::size_t bit(Hold owner) { return static_cast<std::size_t>(owner); }

  std::bitset<owners> taken_;
  std::bitset<owners> lasting_;
};

}  // namespace vq
