#include "game/ids/ids.h"

#include <algorithm>
#include <span>

namespace vq {
namespace {

#define ROOM(name) #name,
#define KEY(name) #name,
#define SOUND(name, group) #name,
constexpr std::string_view roomNames[] = {
#include "game/ids/rooms.inc"
};
constexpr std::string_view soundNames[] = {
#include "game/ids/sounds.inc"
};
constexpr std::string_view itemNames[] = {
#include "game/ids/item_keys.inc"
};
constexpr std::string_view triggerNames[] = {
#include "game/ids/trigger_keys.inc"
};

#undef SOUND
#define SOUND(name, group) SoundGroup::group,
constexpr SoundGroup soundGroups[] = {
#include "game/ids/sounds.inc"
};

using Names = std::span<const std::string_view>;
Names namesOf(Room) { return roomNames; }
Names namesOf(Sound) { return soundNames; }
Names namesOf(ItemKey) { return itemNames; }
Names namesOf(TriggerKey) { return triggerNames; }

}  // namespace

template <typename Id>
int countOf() {
  return static_cast<int>(namesOf(Id{}).size());
}

template <typename Id>
std::string_view nameOf(Id id) {
  return static_cast<int>(id) < countOf<Id>() ? namesOf(id)[static_cast<std::size_t>(id)] : "?";
}

template <typename Id>
std::optional<Id> idNamed(std::string_view name) {
  const Names names = namesOf(Id{});
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Id>(found - names.begin());
}

#define INSTANTIATE(Id)                 \
  template int countOf<Id>();           \
  template std::string_view nameOf(Id); \
  template std::optional<Id> idNamed(std::string_view);
INSTANTIATE(Room)
INSTANTIATE(Sound)
INSTANTIATE(ItemKey)
INSTANTIATE(TriggerKey)

SoundGroup soundGroupOf(Sound sound) { return soundGroups[sound]; }

}  // namespace vq
