#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "bake/files.h"
#include "bake/image.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace bake {

/// An installed font at one size, drawn without smoothing.
class Typeface {
 public:
  struct Shape {
    Image image;   ///< White on clear.
    int left = 0;  ///< From the pen.
    int top = 0;   ///< Above the baseline.
    int advance = 0;
  };

  /// `file` is under the system's font folder.
  Typeface(std::string_view file, int pixels);

  /// From the top of a line to its baseline.
  int ascent() const;

  std::optional<Shape> shape(char32_t character) const;

  /// Draws a line of ASCII whose baseline starts at the point.
  void write(Image& image, int x, int baseline, std::string_view text) const;

 private:
  std::shared_ptr<FT_LibraryRec_> library_;
  std::shared_ptr<FT_FaceRec_> face_;
};

}  // namespace bake
