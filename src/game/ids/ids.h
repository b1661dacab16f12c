#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/name.h"
#include "runtime/time.h"

namespace vq {

using namespace rt::literals;

/// Sounds are loaded and unloaded by group. `always` is never unloaded; `shared` is what the mission
/// areas have in common, and is set aside inside the large buildings. The numbers are the mixer's.
enum class SoundGroup : int {
  always = 0,
  home = 1,
  servers = 2,
  housing = 3,
  relay = 4,
  tower = 5,
  relayHub = 6,
  mine = 8,
  refinery = 9,
  lab = 10,
  agroponics = 11,
  research = 12,
  habitat = 13,
  radoveDates = 14,  ///< The next three follow in the order of the partners.
  voziDates = 15,
  voveraDates = 16,
  rizoduDates = 17,
  engine = 18,
  shared = 19,
  medical = 20,
  boot = 23,
  prologue = 24,
  lastAct = 27,  ///< The home base on the last day.
  rift = 29,
};
constexpr int number(SoundGroup group) { return static_cast<int>(group); }

/// A room or a sound, by the number of its name. The lists in this folder give each one a position,
/// which is what saves hold; only ids.cpp reads them, so a new name rebuilds that file alone. The build
/// checks every literal against them.
template <typename Sort>
class Id {
 public:
  /// The first of the list: the boot room, or silence.
  constexpr Id() : Id(Sort::first) {}
  constexpr explicit Id(std::string_view spelling) : spelling_(spelling), number_(rt::numberOf(spelling)) {}

  constexpr std::string_view name() const { return spelling_; }
  constexpr std::uint32_t number() const { return number_; }
  constexpr bool operator==(const Id& other) const { return number_ == other.number_; }
  /// In the order of the list.
  friend bool operator<(Id a, Id b) { return positionOf(a) < positionOf(b); }
  /// The mixer knows a sound by its position.
  operator int() const requires std::same_as<Sort, struct SoundSort> { return positionOf(*this); }

 private:
  std::string_view spelling_;
  std::uint32_t number_ = 0;
};

struct RoomSort {
  static constexpr std::string_view first = "setup";
};
struct SoundSort {
  static constexpr std::string_view first = "sndNothing";
};
using Room = Id<RoomSort>;
using Sound = Id<SoundSort>;

consteval Room operator""_room(const char* name, std::size_t size) { return Room{{name, size}}; }
consteval Sound operator""_snd(const char* name, std::size_t size) { return Sound{{name, size}}; }

/// A key of either progress map, or none. Saves hold keys by name.
class Key {
 public:
  constexpr Key() = default;
  constexpr explicit Key(std::string_view spelling) : spelling_(spelling), number_(rt::numberOf(spelling)) {}

  constexpr explicit operator bool() const { return number_ != 0; }
  constexpr bool operator==(const Key& other) const { return number_ == other.number_; }
  constexpr std::string_view name() const { return spelling_; }
  constexpr std::uint32_t number() const { return number_; }
  /// Of the story's triggers, reminders and hints; the others are things, switches, scenes and counts.
  bool isTrigger() const;

 private:
  std::string_view spelling_;
  std::uint32_t number_ = 0;
};

consteval Key operator""_key(const char* name, std::size_t size) { return Key{{name, size}}; }

using TextName = rt::Name<struct TextSort>;
/// The build checks every one of these against the English texts.
consteval TextName operator""_txt(const char* name, std::size_t size) { return TextName{{name, size}}; }

/// `Of` is Room or Sound. Positions run from 0 to the count less one.
template <typename Of>
int countOf();
template <typename Of>
int positionOf(Of id);
template <typename Of>
Of idAt(int position);
template <typename Of>
std::string_view nameOf(Of id) {
  return id.name();
}
template <typename Of>
std::optional<Of> idNamed(std::string_view name);

/// Every room, every sound, and the keys of each map, in the order of their lists.
std::span<const Room> allRooms();
std::span<const Sound> allSounds();
std::span<const Key> itemKeys();
std::span<const Key> triggerKeys();

/// Where a key stands in its map, or nothing for a name that is not a key.
struct KeyPlace {
  bool trigger;
  int position;
};
std::optional<KeyPlace> placeOf(Key key);
std::optional<Key> keyNamed(std::string_view name);

SoundGroup soundGroupOf(Sound sound);

}  // namespace vq

template <typename Sort>
struct std::hash<vq::Id<Sort>> {
  std::size_t operator()(vq::Id<Sort> id) const { return id.number(); }
};
