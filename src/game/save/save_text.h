#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The two text formats of the saved files. Numbers are written in no locale and read back exactly.

namespace vq {

/// A file holds a text and the NUL that ends it.
std::string fileOf(std::string text);
std::string_view textOf(std::string_view file);

/// The CRC-32 of the bytes, as written in zip files and PNG pictures.
std::uint32_t checksum(std::string_view bytes);

/// Unset unless all of `text` is one finite number.
std::optional<double> parseNumber(std::string_view text);

class IniWriter {
 public:
  void section(std::string_view name);
  void write(std::string_view key, double number);
  void write(std::string_view key, std::string_view text);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

class Ini {
 public:
  /// Keeps every line that it can read. A value may stand with or without quotes.
  explicit Ini(std::string_view text);

  bool wellFormed() const { return wellFormed_; }
  bool has(const std::string& section) const { return sections_.contains(section); }
  /// Null when the key is missing.
  const std::string* find(const std::string& section, const std::string& key) const;

  using Sections = std::map<std::string, std::map<std::string, std::string>>;
  const Sections& sections() const { return sections_; }

 private:
  Sections sections_;
  bool wellFormed_ = true;
};

using NumberMap = std::map<std::string, double>;

std::string toJson(const NumberMap& map);
/// Unset unless `text` is one JSON object whose members are all numbers.
std::optional<NumberMap> parseJson(std::string_view text);

}  // namespace vq
