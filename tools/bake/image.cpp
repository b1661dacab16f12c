/*
 * Keeps a picture as rows of RGBA pixels, draws on it, measures it and encodes it as PNG. Drawing
 * goes through `blend`, which clips to the picture, so callers may place things partly outside.
 * Encoding first tries to gather a palette, and turns to true colour when there are too many
 * colours. Either way a failure in libpng ends as an exception.
 */
#include "bake/image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

// libpng hands over the encoded bytes piece by piece; the pointer is the string that was given to
// `png_set_write_fn`.
void append(png_structp png, png_bytep data, std::size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// With a null flush function libpng would use its own, which takes the pointer for a C file.
void flushNothing(png_structp) {}

/// Returns false when libpng fails. Nothing that needs destroying lives across the jump back.
bool writeTrueColour(png_structp png, png_infop info, std::string* bytes, rt::Size size, png_bytepp rows) {
  // An error in a libpng call below jumps back to here with a nonzero result, so this must come
  // before them.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, bytes, append, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(size.width), static_cast<png_uint_32>(size.height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  // The few pictures in true colour are soft glows, which the game would take longer to inflate and
  // unfilter than to read whole: a light of 360 pixels square decodes in less than half the time so.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 0);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  return true;
}

}  // namespace

Image::Image(rt::Size size, Pixel fill) : size_(size), pixels_(size.width * size.height, fill) {}

// A clear colour returns early, which also keeps `alpha` above 0 for the division. Red at opacity
// 128 over solid blue leaves 127 of the blue showing: the result is red 128, blue 127, opacity
// 255.
void Image::blend(int x, int y, Pixel colour) {
  if (x < 0 || y < 0 || x >= width() || y >= height() || colour.alpha == 0) return;
  Pixel& under = at(x, y);
  const int showing = under.alpha * (255 - colour.alpha) / 255;
  const int alpha = colour.alpha + showing;
  const auto mix = [&](int top, int bottom) {
    return static_cast<std::uint8_t>((top * colour.alpha + bottom * showing) / alpha);
  };
  under = {mix(colour.red, under.red), mix(colour.green, under.green), mix(colour.blue, under.blue),
           static_cast<std::uint8_t>(alpha)};
}

void Image::draw(const Image& other, int left, int top) {
  for (int y = 0; y < other.height(); ++y)
    for (int x = 0; x < other.width(); ++x) blend(left + x, top + y, other.at(x, y));
}

// The right and bottom edges of a box lie just outside it, hence the 1 taken off: a box at x 2
// with width 3 covers columns 2 to 4.
void Image::outline(rt::Rect box, Pixel colour) {
  const int left = static_cast<int>(box.x), right = static_cast<int>(box.right()) - 1;
  const int top = static_cast<int>(box.y), bottom = static_cast<int>(box.bottom()) - 1;
  for (int x = left; x <= right; ++x)
    for (const int y : {top, bottom}) blend(x, y, colour);
  for (int y = top; y <= bottom; ++y)
    for (const int x : {left, right}) blend(x, y, colour);
}

Image Image::mirrored() const {
  Image copy = *this;
  // Each step is one whole row, so the rows keep their places and only the order within them turns
  // round.
  for (auto row = copy.pixels_.begin(); row != copy.pixels_.end(); row += width())
    std::reverse(row, row + width());
  return copy;
}

// Whole division sends a block of pixels back to one source pixel: at scale 3, columns 3 to 5 all
// read column 1.
Image Image::enlarged(int scale) const {
  Image large({width() * scale, height() * scale});
  for (int y = 0; y < large.height(); ++y)
    for (int x = 0; x < large.width(); ++x) large.at(x, y) = at(x / scale, y / scale);
  return large;
}

rt::Rect Image::drawnArea() const {
  // The bounds start inside out, so that the first drawn pixel sets all four. Rows are visited
  // downwards, so `bottom` needs no comparison.
  int left = width(), top = height(), right = 0, bottom = 0;
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      if (at(x, y).alpha == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  // A drawn pixel makes `right` at least 1, so 0 means that the picture is clear or empty.
  if (right == 0) return {};
  return rt::Rect::between({1. * left, 1. * top}, {1. * right, 1. * bottom});
}

std::string Image::png() const {
  constexpr std::size_t paletteLimit = 256;
  std::vector<Pixel> palette;
  std::vector<std::uint8_t> indexes;
  std::size_t index = 0;
  for (const Pixel pixel : pixels_) {
    // A run of one colour reuses the last index; the palette is searched only when the colour
    // changes.
    if (palette.empty() || palette[index] != pixel)
      index = std::ranges::find(palette, pixel) - palette.begin();
    // For a new colour the search ends at the palette's size, which is the very index that the
    // colour gets here.
    if (index == palette.size()) palette.push_back(pixel);
    // The 257th colour stops the scan before its index, 256, could overflow a byte. The indexes
    // are then incomplete, but the true-colour path does not use them.
    if (palette.size() > paletteLimit) break;
    indexes.push_back(static_cast<std::uint8_t>(index));
  }
  const bool indexed = palette.size() <= paletteLimit;
  // With sixteen colours or fewer the rows would be packed at fewer bits to the pixel, which the game takes
  // half as long again to read: entries that no pixel uses keep them at a byte.
  constexpr std::size_t leastForWholeBytes = 17;
  if (indexed && palette.size() < leastForWholeBytes) palette.resize(leastForWholeBytes);

  if (!indexed) return trueColourPng();

  png_image header{};
  header.version = PNG_IMAGE_VERSION;
  header.width = width();
  header.height = height();
  header.format = indexed ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGBA;
  header.colormap_entries = indexed ? palette.size() : 0;
  // This is an upper bound for the buffer. The call below puts the real length in its place, and
  // the string is cut to it.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(header);
  std::string bytes(length, '\0');
  const void* rows = indexed ? static_cast<const void*>(indexes.data()) : pixels_.data();
  // A row stride of 0 means that the rows follow each other without gaps, as they do in `indexes`.
  if (!png_image_write_to_memory(&header, bytes.data(), &length, 0, rows, 0, palette.data()))
    throw std::runtime_error(std::string("error: cannot encode a PNG: ") + header.message);
  bytes.resize(length);
  return bytes;
}

std::string Image::trueColourPng() const {
  std::vector<png_bytep> rows;
  // A pixel is four bytes in the order red, green, blue, alpha, so a row can go to libpng as it
  // lies. The cast is there because libpng's type for rows is not const.
  for (int y = 0; y < height(); ++y)
    rows.push_back(
        reinterpret_cast<png_bytep>(const_cast<Pixel*>(&pixels_[static_cast<std::size_t>(y * width())])));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::string bytes;
  const bool written = info && writeTrueColour(png, info, &bytes, size_, rows.data());
  // Both structures are freed before the result is looked at, so a failure frees them as well.
  png_destroy_write_struct(&png, info ? &info : nullptr);
  if (!written) throw std::runtime_error("error: cannot encode a PNG");
  return bytes;
}

}  // namespace bake
