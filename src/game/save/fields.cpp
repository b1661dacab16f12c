/*
 * Fills values from a parsed file, applying the default first and the file's entry over it, and
 * clamps numbers to their range. Only the first fault is kept, and reading goes on after it.
 */
#include "game/save/fields.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vq {

void FieldReader::section(const std::string& name) {
  section_ = name;
  if (defaults_.has(name) && !file_.has(name)) reject("there is no section " + name);
}

void FieldReader::number(std::string_view name, double& value, Range range) {
  const std::string key = keyOf(name);
  if (const std::string* fallback = defaults_.find(section_, key))
    value = parseNumber(*fallback).value_or(value);
  const std::string* given = file_.find(section_, key);
  if (!given) return;

  const std::optional<double> read = parseNumber(*given);
  if (!read) return reject(key + " is not a number");
  value = std::clamp(range.whole ? std::round(*read) : *read, range.least, range.most);
  // Rounding counts as a fault too: 2.4 read as a whole number yields 2 and is rejected.
  if (value != *read) reject(key + " is out of range");
}

void FieldReader::text(std::string_view name, std::string& value) {
  for (const Ini* source : {&defaults_, &file_})
    if (const std::string* given = source->find(section_, keyOf(name))) value = *given;
}

void FieldReader::reject(std::string fault) {
  if (fault_.empty()) fault_ = std::move(fault);
}

}  // namespace vq
