#pragma once

#include <string>
#include <string_view>

#include "game/save/save_text.h"

namespace vq {

/// Far beyond any count that the game keeps.
inline constexpr int largestCount = 9999;

/// Visits the values of an INI file. A file is listed once, as calls to this, and that one list both
/// writes and reads it.
class Fields {
 public:
  struct Range {
    double least;
    double most;
    bool whole = false;
  };

  virtual ~Fields() = default;

  virtual void section(const std::string& name) = 0;
  virtual void number(std::string_view name, double& value, Range range) = 0;
  virtual void text(std::string_view name, std::string& value) = 0;

  /// For integers, flags and enumerations.
  template <typename Value>
  void whole(std::string_view name, Value& value, Value least, Value most) {
    const auto widen = [](Value narrow) { return static_cast<double>(static_cast<long long>(narrow)); };
    double wide = widen(value);
    number(name, wide, {widen(least), widen(most), true});
    value = static_cast<Value>(static_cast<long long>(wide));
  }

  void flag(std::string_view name, bool& value) { whole(name, value, false, true); }

  static std::string keyOf(std::string_view name) { return "global." + std::string(name); }
};

class FieldWriter : public Fields {
 public:
  void section(const std::string& name) override { ini_.section(name); }
  void number(std::string_view name, double& value, Range) override { ini_.write(keyOf(name), value); }
  void text(std::string_view name, std::string& value) override { ini_.write(keyOf(name), value); }

  const std::string& written() const { return ini_.text(); }

 private:
  IniWriter ini_;
};

/// Leaves every value within its range. What the file lacks, or does not give as a number, is taken
/// from `defaults`, and failing that stays as it is.
class FieldReader : public Fields {
 public:
  FieldReader(const Ini& file, const Ini& defaults) : file_(file), defaults_(defaults) {}

  void section(const std::string& name) override;
  void number(std::string_view name, double& value, Range range) override;
  void text(std::string_view name, std::string& value) override;

  /// Notes something wrong with the file.
  void reject(std::string fault);
  /// The first thing that was wrong; empty for a sound file.
  const std::string& fault() const { return fault_; }

 private:
  const Ini& file_;
  const Ini& defaults_;
  std::string section_;
  std::string fault_;
};

}  // namespace vq
