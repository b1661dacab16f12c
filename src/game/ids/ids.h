#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/name.h"
#include "runtime/time.h"

namespace vq {

using namespace rt::literals;

enum class Room : std::uint16_t {
#define ROOM(name) name,
#include "game/ids/rooms.inc"
#undef ROOM
};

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

enum Sound : std::uint16_t {
#define SOUND(name, group) name,
#include "game/ids/sounds.inc"
#undef SOUND
};

enum class ItemKey : std::uint16_t {
#define KEY(name) name,
#include "game/ids/item_keys.inc"
};
using enum ItemKey;

enum class TriggerKey : std::uint16_t {
#include "game/ids/trigger_keys.inc"
#undef KEY
};
using enum TriggerKey;

using TextName = rt::Name<struct TextSort>;
/// The build checks every one of these against the English texts.
consteval TextName operator""_txt(const char* name, std::size_t size) { return TextName{{name, size}}; }

// `Id` is Room, Sound, ItemKey or TriggerKey. Their numbers run from 0 to their count less one.
template <typename Id>
int countOf();
template <typename Id>
std::string_view nameOf(Id id);
template <typename Id>
std::optional<Id> idNamed(std::string_view name);

SoundGroup soundGroupOf(Sound sound);

}  // namespace vq
