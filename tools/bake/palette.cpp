/*
 * Reads the colours and lamps of an art folder, and answers which colour a name means, what a lamp
 * makes of each colour, and where between two colours a pixel lies. Colours are known by their
 * index in file order, and a lamp is a table with one entry for each index. Neighbours whose names
 * differ only from the first digit on form a ramp.
 */
#include "bake/palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <sstream>

#include "bake/problems.h"

namespace bake {
namespace {

using Axes = std::array<double, 3>;

/// Brightness and two hue axes, in which distance is near to what the eye sees.
Axes perceived(Pixel p) {
  // The weights of each hue axis add up to 0 and those of brightness to 1, so a grey of 100
  // becomes 100, 0, 0.
  return {.3 * p.red + .59 * p.green + .11 * p.blue, .5 * p.red - .5 * p.green,
          .15 * p.red + .2 * p.green - .35 * p.blue};
}

Axes operator-(Axes a, Axes b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double dot(Axes a, Axes b) { return std::inner_product(a.begin(), a.end(), b.begin(), 0.); }

}  // namespace

Palette::Palette(const fs::path& artFolder) {
  readColours(artFolder / "palette.gpl");
  // This needs the colours, and must be there before the lamps are read, because new rows start as
  // a copy of it.
  plainLamp_ = alongRamps(1);
  readLamps(artFolder / "lamps.txt");
  fingerprint_ = digest(readFile(artFolder / "palette.gpl") + readFile(artFolder / "lamps.txt"));
}

void Palette::readColours(const fs::path& file) {
  std::istringstream lines(readFile(file));
  Location where{file, 1};
  for (std::string line; std::getline(lines, line); ++where.line) {
    std::istringstream fields(line);
    int red = 0, green = 0, blue = 0;
    std::string name;
    // Headers, remarks and blank lines do not start with a number and are skipped, but they still
    // count for the line number.
    if (!(fields >> red)) continue;
    if (!(fields >> green >> blue >> name)) throw SourceError(where, "expected red, green, blue and a name");
    // The size before the colour is added is the index that it will have.
    if (!indexes_.emplace(name, colours_.size()).second)
      throw SourceError(where, fmt::format("there is already a colour '{}'", name));
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    // The ramp is the name up to its first digit: `skin3` belongs to `skin`.
    colours_.push_back(
        {name.substr(0, name.find_first_of("0123456789")), {byte(red), byte(green), byte(blue), 255}});
  }
  if (colours_.empty()) throw SourceError({file}, "the palette has no colours");
}

void Palette::readLamps(const fs::path& file) {
  // Set before the file is read, so a row named `shadow` changes this downward lamp instead of a
  // plain one.
  lamps_["shadow"] = alongRamps(-1);
  std::istringstream lines(readFile(file));
  Location where{file, 1};
  for (std::string line; std::getline(lines, line); ++where.line) {
    const auto fields = words(line);
    if (fields.empty() || fields[0].starts_with('#')) continue;
    // A second row with the same name goes on changing the same lamp.
    Lamp& lamp = lamps_.try_emplace(std::string(fields[0]), plainLamp_).first->second;
    for (auto step = fields.begin() + 1; step != fields.end(); ++step) {
      const auto ends = split(*step, '>');
      const auto from = find(ends.front()), to = find(ends.back());
      // Without a `>` there is one part, which is both front and back, so the count has to be
      // checked as well.
      if (ends.size() != 2 || !from || !to)
        throw SourceError(where, fmt::format("'{}' is not a step between two palette colours", *step));
      lamp[*from] = *to;
    }
  }
}

// A step that would leave the ramp or the palette stays where it is. For colours a1, a2, b1 a step
// of 1 gives 1, 1, 2, and a step of -1 gives 0, 0, 2.
Palette::Lamp Palette::alongRamps(int step) const {
  Lamp lamp;
  for (int index = 0; index < std::ssize(colours_); ++index) {
    const int next = std::clamp<int>(index + step, 0, colours_.size() - 1);
    lamp.push_back(colours_[next].ramp == colours_[index].ramp ? next : index);
  }
  return lamp;
}

std::optional<int> Palette::find(std::string_view name) const {
  const auto found = indexes_.find(name);
  return found == indexes_.end() ? std::nullopt : std::optional(found->second);
}

const Palette::Lamp& Palette::lamp(std::string_view name) const {
  const auto found = lamps_.find(name);
  return found == lamps_.end() ? plainLamp_ : found->second;
}

// Measures the squared distance from the colour to the line between each palette colour and the
// next of its ramp. Between greys 100 and 200, a grey of 125 has share 2500 / 10000 = 0.25 and
// error 0.
Palette::Between Palette::nearest(Pixel colour) const {
  Between best;
  double leastError = std::numeric_limits<double>::max();
  for (int index = 0; index < std::ssize(colours_); ++index) {
    const Axes start = perceived(colours_[index].pixel);
    const Axes along = perceived(colours_[plainLamp_[index]].pixel) - start;
    const Axes away = perceived(colour) - start;
    const double length = dot(along, along);
    // The last colour of a ramp steps to itself, so the length is 0 and must not be divided by.
    const double share = length > 0 ? std::clamp(dot(away, along) / length, 0., 1.) : 0;
    const double error = dot(away, away) - 2 * share * dot(away, along) + share * share * length;
    // On a tie the colour that comes first in the palette stays.
    if (error < leastError) {
      leastError = error;
      best = {index, share};
    }
  }
  return best;
}

}  // namespace bake
