/*
 * Turns the name lists into constant arrays and answers lookups between a name, its number and its
 * position. Each Index is sorted by number and searched by halves, while the arrays keep the order
 * of the lists, which is what positions count. The templates reach the right array through listOf
 * and the right index through indexOf; keys have one index over two lists, told apart by a tag.
 */
#include "game/ids/ids.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace vq {
namespace {

#define ROOM(name) Room{#name},
constexpr Room rooms[] = {
#include "game/ids/rooms.inc"
};
#undef ROOM

#define SOUND(name, group) Sound{#name},
constexpr Sound sounds[] = {
#include "game/ids/sounds.inc"
};
#undef SOUND

// The sound list is expanded a second time, so entry i here belongs to entry i of sounds.
// soundGroupOf relies on that.
#define SOUND(name, group) SoundGroup::group,
constexpr SoundGroup soundGroups[] = {
#include "game/ids/sounds.inc"
};
#undef SOUND

#define KEY(name) Key{#name},
constexpr Key items[] = {
#include "game/ids/item_keys.inc"
};
constexpr Key triggers[] = {
#include "game/ids/trigger_keys.inc"
};
#undef KEY

/// Finds a position by the number of a name.
class Index {
 public:
  template <typename Each>
  explicit Index(std::span<const Each> list, int tag = 0) {
    add(list, tag);
  }
  template <typename Each>
  void add(std::span<const Each> list, int tag) {
    for (std::size_t i = 0; i < list.size(); ++i)
      entries_.push_back({list[i].number(), tag, static_cast<int>(i)});
    // Each position was stored before the sort, so reordering the entries loses nothing. find
    // gives one entry for a number, so numbers must differ across all the lists in one index.
    std::ranges::sort(entries_, {}, &Entry::number);
  }
  const std::pair<int, int>* find(std::uint32_t number) const {
    const auto found = std::ranges::lower_bound(entries_, number, {}, &Entry::number);
    // lower_bound stops at the first number that is not smaller, which may be a different one.
    if (found == entries_.end() || found->number != number) return nullptr;
    return &found->place;
  }

 private:
  struct Entry {
    std::uint32_t number;
    std::pair<int, int> place;  ///< The list's tag, and the position in it.
    Entry(std::uint32_t n, int tag, int position) : number(n), place(tag, position) {}
  };
  std::vector<Entry> entries_;
};

const Index& roomIndex() {
  static const Index index{std::span<const Room>(rooms)};
  return index;
}
const Index& soundIndex() {
  static const Index index{std::span<const Sound>(sounds)};
  return index;
}
const Index& keyIndex() {
  static const Index index = [] {
    // Tag 0 marks an item key and tag 1 a trigger key; placeOf tests for the 1.
    Index made(std::span<const Key>(items), 0);
    made.add(std::span<const Key>(triggers), 1);
    return made;
  }();
  return index;
}

template <typename Of>
std::span<const Of> listOf();
template <>
std::span<const Room> listOf() {
  return rooms;
}
template <>
std::span<const Sound> listOf() {
  return sounds;
}

// The argument only selects the overload by its type; its value is not used.
const Index& indexOf(Room) { return roomIndex(); }
const Index& indexOf(Sound) { return soundIndex(); }

}  // namespace

template <typename Of>
int countOf() {
  return static_cast<int>(listOf<Of>().size());
}

template <typename Of>
int positionOf(Of id) {
  const auto* place = indexOf(id).find(id.number());
  // An id that is not in the list gives 0, the same as the first entry.
  return place ? place->second : 0;
}

template <typename Of>
Of idAt(int position) {
  const std::span<const Of> list = listOf<Of>();
  return position >= 0 && static_cast<std::size_t>(position) < list.size()
             ? list[static_cast<std::size_t>(position)]
             : Of{};
}

template <typename Of>
std::optional<Of> idNamed(std::string_view name) {
  const auto* place = indexOf(Of{}).find(rt::numberOf(name));
  if (!place) return std::nullopt;
  // Returns the list's own entry, whose spelling lasts for the whole run, whereas the caller's
  // text may not.
  return listOf<Of>()[static_cast<std::size_t>(place->second)];
}

// The templates are defined in this file, so other files can link only to the types instantiated
// here. A further type also needs its own listOf and indexOf.
#define INSTANTIATE(Of)        \
  template int countOf<Of>();  \
  template int positionOf(Of); \
  template Of idAt<Of>(int);   \
  template std::optional<Of> idNamed(std::string_view);
INSTANTIATE(Room)
INSTANTIATE(Sound)

std::span<const Room> allRooms() { return rooms; }
std::span<const Sound> allSounds() { return sounds; }
std::span<const Key> itemKeys() { return items; }
std::span<const Key> triggerKeys() { return triggers; }

std::optional<KeyPlace> placeOf(Key key) {
  const auto* place = keyIndex().find(key.number());
  if (!key || !place) return std::nullopt;
  return KeyPlace{place->first == 1, place->second};
}

std::optional<Key> keyNamed(std::string_view name) {
  const auto place = placeOf(Key{name});
  if (!place) return std::nullopt;
  return (place->trigger ? triggers : items)[place->position];
}

bool Key::isTrigger() const {
  const auto place = placeOf(*this);
  return place && place->trigger;
}

SoundGroup soundGroupOf(Sound sound) { return soundGroups[positionOf(sound)]; }

}  // namespace vq
