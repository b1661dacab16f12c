#pragma once

#include <string>
#include <vector>

#include "bake/source.h"
#include "runtime/geometry.h"

namespace bake {

/// One frame as plain SVG documents, which hold only the definitions that they use. Together with
/// the palette it decides every pixel, so it is also the key to the cache.
struct Drawing {
  rt::Size size;
  int bleed = 0;  ///< The documents are larger than `size` by this much on every side.
  std::string paint;
  std::string light;  ///< Empty when nothing in the frame casts any.
  std::string keyLamp;
  std::string secondLamp;
  bool soft = false;
  Location where;

  std::string fingerprint() const;
};

/// Expands a sprite, a layer, or the floors or walls of a room. `lamps` is the nearest element that
/// may name them. Throws SourceError.
Drawing expand(const ArtFolder& art, const std::vector<const Element*>& content, const Element& lamps,
               rt::Size size, int frame);

}  // namespace bake
