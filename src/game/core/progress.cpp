/*
 * Holds the story's values in two tables, one for items and one for triggers, and turns them into
 * named entries for a save and back. A key's place picks the table and the position in it; an
 * unset key has none, so reading it gives no value and writing it does nothing. Names that do not
 * belong to a table wait among its foreign entries and go out again with the rest.
 */
#include "game/core/progress.h"

#include <algorithm>
#include <cmath>

namespace vq {

Progress::Progress() {
  // Values are written by position, so both tables need their full size before the first set. The
  // new slots start at 0.
  itemCheck_.values.resize(itemKeys().size());
  triggerCheck_.values.resize(triggerKeys().size());
  set("sys_permUnlock"_key);
  set("cav3_holoTableB"_key, 3);
  set("cav3_holoTableC"_key, 2);
  set("cav3_holoTableD"_key, 4);
  set("cav3_holoTableE"_key, 1);
}

std::optional<int> Progress::lookUp(Key key) const {
  const auto place = placeOf(key);
  if (!place) return std::nullopt;
  return (place->trigger ? triggerCheck_ : itemCheck_).values[static_cast<std::size_t>(place->position)];
}

bool Progress::allDone(std::initializer_list<Key> keys) const {
  return std::ranges::all_of(keys, [this](Key key) { return done(key); });
}

void Progress::set(Key key, int value) {
  if (const auto place = placeOf(key))
    (place->trigger ? triggerCheck_ : itemCheck_).values[static_cast<std::size_t>(place->position)] = value;
}

Progress::Entries Progress::entriesOf(const Table& table, std::span<const Key> keys) {
  Entries entries = table.foreign;
  for (std::size_t i = 0; i < table.values.size(); ++i) entries.emplace(keys[i].name(), table.values[i]);
  return entries;
}

void Progress::overlayOn(Table& table, const Entries& entries, bool triggers) {
  // Far beyond any count, and far enough from overflow to go on counting.
  constexpr double limit = 1e9;
  // Keys that the entries do not name keep their present value. A known one is clamped and
  // rounded, so 2.6 becomes 3 and 5e12 becomes 1000000000, while a foreign one is kept as it was
  // read.
  for (const auto& [name, value] : entries) {
    if (const auto place = placeOf(Key{name}); place && place->trigger == triggers)
      table.values[static_cast<std::size_t>(place->position)] =
          static_cast<int>(std::lround(std::clamp(value, -limit, limit)));
    else
      table.foreign[name] = value;
  }
}

Progress::Entries Progress::itemCheck() const { return entriesOf(itemCheck_, itemKeys()); }
Progress::Entries Progress::triggerCheck() const { return entriesOf(triggerCheck_, triggerKeys()); }

void Progress::overlay(const Entries& items, const Entries& triggers) {
  overlayOn(itemCheck_, items, false);
  overlayOn(triggerCheck_, triggers, true);
}

}  // namespace vq
