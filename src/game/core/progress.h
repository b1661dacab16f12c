#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/ids/ids.h"

namespace vq {

/// A key of either progress map, or none.
class Key {
 public:
  constexpr Key() = default;
  constexpr Key(ItemKey key) : map_(Map::item), index_(static_cast<std::uint16_t>(key)) {}
  constexpr Key(TriggerKey key) : map_(Map::trigger), index_(static_cast<std::uint16_t>(key)) {}

  constexpr explicit operator bool() const { return map_ != Map::none; }
  constexpr bool operator==(const Key&) const = default;
  constexpr bool isTrigger() const { return map_ == Map::trigger; }
  std::string_view name() const;

 private:
  friend class Progress;
  enum class Map : std::uint8_t { none, item, trigger };

  Map map_ = Map::none;
  std::uint16_t index_ = 0;
};

/// What the player has done: 0 is "not yet" and 1 "done"; other values are answers, stages and counts.
class Progress {
 public:
  using Entries = std::map<std::string, double>;

  /// Every key at its start value.
  Progress();

  /// Has no value for an unset key, which therefore equals no number.
  std::optional<int> lookUp(Key key) const {
    if (!key) return std::nullopt;
    return (key.isTrigger() ? triggerCheck_ : itemCheck_).values[key.index_];
  }
  /// 0 for an unset key.
  int operator[](Key key) const { return lookUp(key).value_or(0); }
  bool done(Key key) const { return (*this)[key] == 1; }
  bool touched(Key key) const { return (*this)[key] != 0; }
  bool allDone(std::initializer_list<Key> keys) const;

  /// Does nothing with an unset key.
  void set(Key key, int value = 1);
  void add(Key key, int amount = 1) { set(key, (*this)[key] + amount); }

  Entries itemCheck() const;
  Entries triggerCheck() const;
  /// Lays saved entries over the present values. Names that this build does not know are kept for
  /// the next save.
  void overlay(const Entries& items, const Entries& triggers);

 private:
  struct Table {
    std::vector<int> values;
    Entries foreign;
  };

  template <typename Id>
  static Entries entriesOf(const Table& table);
  template <typename Id>
  static void overlayOn(Table& table, const Entries& entries);

  Table itemCheck_;
  Table triggerCheck_;
};

}  // namespace vq
