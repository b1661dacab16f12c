#include "game/core/progress.h"

#include <algorithm>
#include <cmath>

namespace vq {

std::string_view Key::name() const {
  if (!*this) return "";
  return isTrigger() ? nameOf(static_cast<TriggerKey>(index_)) : nameOf(static_cast<ItemKey>(index_));
}

Progress::Progress() {
  itemCheck_.values.resize(static_cast<std::size_t>(countOf<ItemKey>()));
  triggerCheck_.values.resize(static_cast<std::size_t>(countOf<TriggerKey>()));
  set(sys_permUnlock);
  set(cav3_holoTableB, 3);
  set(cav3_holoTableC, 2);
  set(cav3_holoTableD, 4);
  set(cav3_holoTableE, 1);
}

bool Progress::allDone(std::initializer_list<Key> keys) const {
  return std::ranges::all_of(keys, [this](Key key) { return done(key); });
}

void Progress::set(Key key, int value) {
  if (key) (key.isTrigger() ? triggerCheck_ : itemCheck_).values[key.index_] = value;
}

template <typename Id>
Progress::Entries Progress::entriesOf(const Table& table) {
  Entries entries = table.foreign;
  for (std::size_t i = 0; i < table.values.size(); ++i)
    entries.emplace(nameOf(static_cast<Id>(i)), table.values[i]);
  return entries;
}

template <typename Id>
void Progress::overlayOn(Table& table, const Entries& entries) {
  // Far beyond any count, and far enough from overflow to go on counting.
  constexpr double limit = 1e9;
  for (const auto& [name, value] : entries) {
    if (const std::optional<Id> id = idNamed<Id>(name))
      table.values[static_cast<std::size_t>(*id)] =
          static_cast<int>(std::lround(std::clamp(value, -limit, limit)));
    else
      table.foreign[name] = value;
  }
}

Progress::Entries Progress::itemCheck() const { return entriesOf<ItemKey>(itemCheck_); }
Progress::Entries Progress::triggerCheck() const { return entriesOf<TriggerKey>(triggerCheck_); }

void Progress::overlay(const Entries& items, const Entries& triggers) {
  overlayOn<ItemKey>(itemCheck_, items);
  overlayOn<TriggerKey>(triggerCheck_, triggers);
}

}  // namespace vq
