#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace bake {

/// Its colour is not multiplied by its opacity.
struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  bool operator==(const Pixel&) const = default;
};

class Image {
 public:
  Image() = default;
  explicit Image(rt::Size size, Pixel fill = {});

  rt::Size size() const { return size_; }
  int width() const { return size_.width; }
  int height() const { return size_.height; }
  Pixel& at(int x, int y) { return pixels_[y * width() + x]; }
  const Pixel& at(int x, int y) const { return pixels_[y * width() + x]; }

  /// Lays a colour over one pixel. Outside the image nothing happens.
  void blend(int x, int y, Pixel colour);
  void draw(const Image& other, int left, int top);
  void outline(rt::Rect box, Pixel colour);

  Image mirrored() const;
  Image enlarged(int scale) const;

  /// The least rectangle that holds all that is not clear.
  rt::Rect drawnArea() const;

  /// A palette PNG if the colours are few enough.
  std::string png() const;

 private:
  /// Unfiltered and uncompressed.
  std::string trueColourPng() const;

  rt::Size size_;
  std::vector<Pixel> pixels_;
};

}  // namespace bake
