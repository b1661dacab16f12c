#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "runtime/geometry.h"

struct png_struct_def;
struct png_info_def;

namespace platform {

struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;

  rt::Colour colour() const { return {red, green, blue}; }
  bool operator==(const Pixel&) const = default;
};

struct Image {
  explicit Image(rt::Size extent, Pixel fill = {})
      : size(extent), pixels(static_cast<std::size_t>(extent.width * extent.height), fill) {}

  /// Makes the folders too. Throws std::runtime_error when it cannot be written.
  void save(const std::filesystem::path& png) const;

  /// Copies the part of `other` that fits, with its corner at a point of this image.
  void paste(const Image& other, int left, int top);

  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y * size.width + x)]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.width + x)]; }

  rt::Size size;
  std::vector<Pixel> pixels;   ///< Row by row from the top.
  bool premultiplied = false;  ///< Whether the colours have been multiplied by their opacity.
};

/// Multiplies the colours by their opacity, unless that has been done.
void premultiply(Image& image);

/// Bytes that go back to the system as soon as they are freed, whichever thread made them.
class Pages {
 public:
  Pages() = default;
  explicit Pages(std::size_t size);
  Pages(Pages&& other) noexcept { *this = std::move(other); }
  Pages& operator=(Pages&& other) noexcept;
  ~Pages();

  std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  std::uint8_t& operator[](std::size_t index) const { return data_[index]; }

 private:
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

/// Whole pixels, with their colours multiplied by their opacity, in pages of their own.
struct UnpackedImage {
  rt::Size size;
  Pages pixels;
  /// 4, or 1 for a picture that is white at one opacity or another, which keeps the opacity alone: once
  /// multiplied by it, each of the colours is the same. With a palette, 1 for the index of each pixel's
  /// colour.
  int channels = 4;
  /// Colours multiplied by their opacity, or none. A picture of few colours keeps a quarter of the bytes,
  /// which it takes a quarter of the time to give the driver.
  std::vector<Pixel> palette = {};
};

/// A picture with a palette in whole pixels.
UnpackedImage inColours(const UnpackedImage& image);

/// A PNG in memory. One with a palette stays at a byte to the pixel.
class PackedImage {
 public:
  /// Throws FatalError naming a file that is missing or damaged.
  explicit PackedImage(const std::filesystem::path& png);
  PackedImage(PackedImage&&) = default;
  PackedImage& operator=(PackedImage&&) = default;

  rt::Size size() const { return size_; }
  std::size_t bytes() const { return data_.size(); }

  /// Multiplies the colours by their opacity, as textures keep them, so that the parts that are cut from
  /// it need not be.
  void premultiply();

  /// The part must lie inside the picture.
  Image cut(int left, int top, rt::Size part) const;
  /// The same, as indices into the palette, for a picture that has one.
  std::vector<std::uint8_t> indicesOf(int left, int top, rt::Size part) const;
  /// Multiplied by their opacity once the picture has been; empty for one without a palette.
  const std::vector<Pixel>& palette() const { return palette_; }
  Image whole() const { return cut(0, 0, size_); }
  /// All of it, once it has been premultiplied: in one channel when every pixel is white at some opacity,
  /// and as indices into its palette when it has one.
  UnpackedImage unpacked() const;

 private:
  rt::Size size_;
  /// Writes the part's rows one after another.
  void copy(int left, int top, rt::Size part, Pixel* to) const;

  PackedImage() = default;
  friend class RowReader;

  /// Whether every pixel is white at some opacity, which only a palette tells cheaply.
  bool onlyWhite() const;

  std::vector<Pixel> palette_;  ///< Empty when the data are whole pixels.
  std::size_t colours_ = 0;     ///< Of the palette, those that the file gives.
  Pages data_;
  bool premultiplied_ = false;
};

/// Reads a PNG into a packed image a band of rows at a time, with its colours multiplied by their opacity
/// as they come, so that the top of a sheet can be used while the rest is still being read. It reads
/// pictures with a palette, and whole pixels of 8 bits, that need no colour converted and are not
/// interlaced: what the bake writes. Any other is for `PackedImage`'s own constructor.
class RowReader {
 public:
  /// Reads the header. Throws FatalError naming a file that is missing or damaged.
  explicit RowReader(const std::filesystem::path& png);
  RowReader(const RowReader&) = delete;
  RowReader& operator=(const RowReader&) = delete;
  ~RowReader();

  /// Whether this reader can read the picture.
  bool rowByRow() const { return rowByRow_; }
  rt::Size size() const { return size_; }
  /// The picture, with its size and palette but none of its rows yet. Called once, before `read`.
  PackedImage start();
  /// Reads up to `count` more rows into the picture that `start` gave, and returns how many rows from
  /// the top are read. Throws FatalError naming a file that is damaged.
  int read(PackedImage& image, int count);

 private:
  [[noreturn]] void fail() const;
  void release();

  std::filesystem::path file_;
  std::FILE* stream_ = nullptr;
  png_struct_def* png_ = nullptr;
  png_info_def* info_ = nullptr;
  rt::Size size_;
  bool indexed_ = false;
  bool rowByRow_ = false;
  int rows_ = 0;
};

}  // namespace platform
