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

int soundGroupOf(Sound sound);

}  // namespace vq
