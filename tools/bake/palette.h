#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/files.h"
#include "bake/image.h"

namespace bake {

/// The colours of `palette.gpl`, and the steps through them that `lamps.txt` gives.
class Palette {
 public:
  /// For each colour, the colour that one step of the lamp turns it into.
  using Lamp = std::vector<int>;

  /// A place between colour `lower` and the next of its ramp.
  struct Between {
    int lower = 0;
    double share = 0;  ///< Of the next colour.
  };

  explicit Palette(const fs::path& artFolder);

  Pixel operator[](int index) const { return colours_[index].pixel; }
  std::optional<int> find(std::string_view name) const;
  Between nearest(Pixel colour) const;

  bool hasLamp(std::string_view name) const { return lamps_.contains(name); }

  /// A name without a row in `lamps.txt` gives the lamp that only climbs each ramp.
  const Lamp& lamp(std::string_view name) const;

  /// Changes whenever either file does.
  const std::string& fingerprint() const { return fingerprint_; }

 private:
  struct Entry {
    std::string ramp;
    Pixel pixel;
  };

  void readColours(const fs::path& file);
  void readLamps(const fs::path& file);
  Lamp alongRamps(int step) const;

  std::vector<Entry> colours_;
  std::map<std::string, int, std::less<>> indexes_;
  std::map<std::string, Lamp, std::less<>> lamps_;
  Lamp plainLamp_;
  std::string fingerprint_;
};

}  // namespace bake
