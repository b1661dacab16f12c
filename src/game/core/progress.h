#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/ids/ids.h"

namespace vq {

/// What the player has done: 0 is "not yet" and 1 "done"; other values are answers, stages and counts.
class Progress {
 public:
  using Entries = std::map<std::string, double>;

  /// Every key at its start value.
  Progress();

  /// Has no value for an unset key, which therefore equals no number.
  std::optional<int> lookUp(Key key) const;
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

  static Entries entriesOf(const Table& table, std::span<const Key> keys);
  static void overlayOn(Table& table, const Entries& entries, bool triggers);

  Table itemCheck_;
  Table triggerCheck_;
};

}  // namespace vq
