/*
 * Decodes PNG files into memory, either as whole RGBA pixels or as one palette index a pixel, and
 * multiplies colours by opacity for use in textures. `PackedImage`'s constructor takes a file in
 * one go and leaves the multiplying to `premultiply`, while `RowReader` multiplies as it reads:
 * `start` makes the picture and each `read` adds rows to it. From a packed picture, `cut`,
 * `indicesOf` and `unpacked` copy pixels out and leave it unchanged. A flag travels with the
 * pixels to tell whether they have been multiplied.
 */
#include "platform/image.h"

#include <fmt/core.h>
#include <png.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "runtime/error.h"

namespace platform {
namespace {

/// A header that claims more than any baked sheet has is damaged.
constexpr png_uint_32 longestSide = 16384;

std::size_t texelsIn(rt::Size size) { return static_cast<std::size_t>(size.width) * size.height; }

// Rounds to the nearest step: 200 at opacity 128 is (25600 + 127) / 255 = 100. White comes out
// exactly equal to its alpha, which `onlyWhite` depends on.
Pixel premultiplied(Pixel pixel) {
  if (pixel.alpha == 255) return pixel;
  const auto weighted = [&](int value) {
    return static_cast<std::uint8_t>((value * pixel.alpha + 127) / 255);
  };
  return {weighted(pixel.red), weighted(pixel.green), weighted(pixel.blue), pixel.alpha};
}

// Each returns false when libpng finds the file damaged. Nothing that needs destroying lives across the
// jump back.
bool readHeader(png_structp png, png_infop info, std::FILE* stream) {
  // libpng reports an error by jumping back here, so each function that calls it sets its own
  // return point; one left by a function that has returned must not be jumped to.
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, stream);
  // Each chunk's own checksum already tells a damaged file; the second one over the rows costs a tenth of
  // the decoding.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png, info);
  // Indices of 1, 2 or 4 bits are spread to a byte each, as the stride in `read` expects. A row of
  // five 4-bit indices fills 5 bytes instead of 3.
  if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE) png_set_packing(png);
  png_read_update_info(png, info);
  return true;
}

// libpng remembers its place in the file, so each call carries on below the last row read. `first`
// needs room for `count` rows of `stride` bytes.
bool readRows(png_structp png, png_bytep first, std::size_t stride, int count) {
  if (setjmp(png_jmpbuf(png))) return false;
  for (int row = 0; row < count; ++row)
    png_read_row(png, first + stride * static_cast<std::size_t>(row), nullptr);
  return true;
}

}  // namespace

void Image::save(const std::filesystem::path& png) const {
  // A bare file name has no folder to make.
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
  png_image header{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(size.width),
                   .height = static_cast<png_uint_32>(size.height),
                   .format = PNG_FORMAT_RGBA,
                   .flags = PNG_IMAGE_FLAG_FAST};
  // The stride of 0 says that the rows follow one another without gaps, as `pixels` holds them.
  if (!png_image_write_to_file(&header, png.c_str(), 0, pixels.data(), 0, nullptr))
    throw std::runtime_error(fmt::format("{} cannot be written: {}.", png.string(), header.message));
}

// Clips at the right and bottom edges, so `left` and `top` must not be negative. Ten columns
// pasted at 95 into a width of 100 become five. Pixels are replaced, not blended.
void Image::paste(const Image& other, int left, int top) {
  const int width = std::min(other.size.width, size.width - left);
  for (int y = 0; y < std::min(other.size.height, size.height - top); ++y)
    std::copy_n(&other.at(0, y), width, &at(left, top + y));
}

Pages::Pages(std::size_t size) : size_(size) {
  // Every byte is written at once, and the kernel maps the pages faster all together than one at a time.
  void* pages =
      mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  // mmap signals failure with a value of its own, not with null. A size of 0 fails too, and
  // throws.
  if (pages == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<std::uint8_t*>(pages);
}

// The old pages pass to `other`, whose destructor frees them. The move constructor starts from
// null, so there `other` is left empty.
Pages& Pages::operator=(Pages&& other) noexcept {
  std::swap(data_, other.data_);
  std::swap(size_, other.size_);
  return *this;
}

Pages::~Pages() {
  if (data_) munmap(data_, size_);
}

PackedImage::PackedImage(const std::filesystem::path& png) {
  png_image header{.version = PNG_IMAGE_VERSION};
  // The sides are checked before any memory is taken for the pixels. Each failure from here on
  // falls through to the throw at the end.
  if (png_image_begin_read_from_file(&header, png.c_str()) && header.width <= longestSide &&
      header.height <= longestSide) {
    size_ = {static_cast<int>(header.width), static_cast<int>(header.height)};
    // Room for the longest palette, since libpng writes the colours here without being told its
    // length. Entries that the file does not give stay opaque black, the default `Pixel`.
    if (header.format & PNG_FORMAT_FLAG_COLORMAP) palette_.resize(PNG_MAX_PALETTE_LENGTH);
    // Chosen before the pages are made, because PNG_IMAGE_SIZE counts one byte a pixel with a
    // colour map and four without.
    header.format = palette_.empty() ? PNG_FORMAT_RGBA : PNG_FORMAT_RGBA_COLORMAP;
    data_ = Pages(PNG_IMAGE_SIZE(header));
    if (png_image_finish_read(&header, nullptr, data_.data(), 0, palette_.data())) {
      if (!palette_.empty()) colours_ = std::min<std::size_t>(header.colormap_entries, palette_.size());
      return;
    }
  }
  // A finished read frees libpng's state by itself, but a picture turned down for its size still
  // holds it.
  png_image_free(&header);
  throw rt::FatalError(fmt::format("The picture {} is missing or damaged.", png.string()));
}

void premultiply(Image& image) {
  // Sets the flag and tests its old value in one step. A second pass would darken the picture:
  // white at opacity 128 goes to 128, then to 64.
  if (std::exchange(image.premultiplied, true)) return;
  for (Pixel& pixel : image.pixels) pixel = premultiplied(pixel);
}

void PackedImage::premultiply() {
  if (std::exchange(premultiplied_, true)) return;
  // With a palette, changing its entries changes every pixel that uses them, and the indices stay
  // as they are.
  if (!palette_.empty()) {
    for (Pixel& pixel : palette_) pixel = premultiplied(pixel);
    return;
  }
  for (std::size_t at = 0; at < data_.size(); at += sizeof(Pixel)) {
    Pixel pixel;
    std::memcpy(&pixel, &data_[at], sizeof pixel);
    pixel = premultiplied(pixel);
    std::memcpy(&data_[at], &pixel, sizeof pixel);
  }
}

Image PackedImage::cut(int left, int top, rt::Size part) const {
  Image image(part);
  // The part inherits the flag, so a later `premultiply` does not multiply it twice.
  image.premultiplied = premultiplied_;
  copy(left, top, part, image.pixels.data());
  return image;
}

// Needs a picture with a palette, as it counts one byte to the pixel. In a picture 10 wide, a part
// 4 wide at left 2, top 1 takes its rows from bytes 12, 22 and so on.
std::vector<std::uint8_t> PackedImage::indicesOf(int left, int top, rt::Size part) const {
  std::vector<std::uint8_t> indices(texelsIn(part));
  for (int y = 0; y < part.height; ++y)
    std::memcpy(&indices[static_cast<std::size_t>(y * part.width)],
                &data_[static_cast<std::size_t>((top + y) * size_.width + left)],
                static_cast<std::size_t>(part.width));
  return indices;
}

bool PackedImage::onlyWhite() const {
  if (palette_.empty() || colours_ == 0) return false;
  const auto white = [](const Pixel& pixel) {
    return pixel.red == pixel.alpha && pixel.green == pixel.alpha && pixel.blue == pixel.alpha;
  };
  // Equal channels mean white only after multiplying; before that, white at opacity 128 has 255
  // beside 128. Only the file's own colours are tested, as the black filler would always fail.
  if (!premultiplied_ ||
      !std::all_of(palette_.begin(), palette_.begin() + static_cast<std::ptrdiff_t>(colours_), white))
    return false;
  // An index past the file's colours stands for opaque black.
  const std::uint8_t* first = data_.data();
  return *std::max_element(first, first + texelsIn(size_)) < colours_;
}

UnpackedImage PackedImage::unpacked() const {
  // Tested before the plain palette, because such a picture has a palette too and would be caught
  // there. The result carries no palette, so its single channel is read as opacity and not as an
  // index.
  if (onlyWhite()) {
    UnpackedImage image{size_, Pages(texelsIn(size_)), 1};
    std::transform(data_.data(), data_.data() + texelsIn(size_), image.pixels.data(),
                   [&](std::uint8_t index) { return palette_[index].alpha; });
    return image;
  }
  if (!palette_.empty()) {
    UnpackedImage image{size_, Pages(texelsIn(size_)), 1, palette_};
    std::memcpy(image.pixels.data(), data_.data(), texelsIn(size_));
    return image;
  }
  UnpackedImage image{size_, Pages(texelsIn(size_) * sizeof(Pixel))};
  copy(0, 0, size_, reinterpret_cast<Pixel*>(image.pixels.data()));
  return image;
}

// The picture must have a palette with an entry for each index in it. Palettes filled in this code
// have 256, enough for any byte.
UnpackedImage inColours(const UnpackedImage& image) {
  UnpackedImage coloured{image.size, Pages(texelsIn(image.size) * sizeof(Pixel))};
  std::transform(image.pixels.data(), image.pixels.data() + texelsIn(image.size),
                 reinterpret_cast<Pixel*>(coloured.pixels.data()),
                 [&](std::uint8_t index) { return image.palette[index]; });
  return coloured;
}

void PackedImage::copy(int left, int top, rt::Size part, Pixel* to) const {
  for (int y = 0; y < part.height; ++y) {
    // Counts pixels, which equal bytes when there is a palette. Whole pixels scale it by four
    // below.
    const auto first = static_cast<std::size_t>((top + y) * size_.width + left);
    Pixel* row = to + static_cast<std::ptrdiff_t>(y) * part.width;
    if (palette_.empty())
      std::memcpy(static_cast<void*>(row), &data_[first * sizeof(Pixel)], part.width * sizeof(Pixel));
    else
      std::transform(&data_[first], &data_[first] + part.width, row,
                     [&](int index) { return palette_[index]; });
  }
}

RowReader::RowReader(const std::filesystem::path& png) : file_(png), stream_(std::fopen(png.c_str(), "rb")) {
  png_ = stream_ ? png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr) : nullptr;
  info_ = png_ ? png_create_info_struct(png_) : nullptr;
  // A null `info_` covers a failure at any step above. The destructor does not run when a
  // constructor throws, so what was opened is released by hand.
  if (!info_ || !readHeader(png_, info_, stream_)) {
    release();
    fail();
  }
  const png_uint_32 width = png_get_image_width(png_, info_), height = png_get_image_height(png_, info_);
  const int type = png_get_color_type(png_, info_), depth = png_get_bit_depth(png_, info_);
  indexed_ = type == PNG_COLOR_TYPE_PALETTE;
  // The baked pictures are all of these kinds, and none of them needs its colours converted.
  rowByRow_ = png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE &&
              (indexed_ || (type == PNG_COLOR_TYPE_RGB_ALPHA && depth == 8)) &&
              (png_get_valid(png_, info_, PNG_INFO_sRGB) || !png_get_valid(png_, info_, PNG_INFO_gAMA)) &&
              !png_get_valid(png_, info_, PNG_INFO_iCCP) && width <= longestSide && height <= longestSide;
  // Set even for a picture that this reader cannot take, so `rowByRow` has to be asked before
  // `start`.
  size_ = {static_cast<int>(width), static_cast<int>(height)};
}

RowReader::~RowReader() { release(); }

void RowReader::release() {
  // Also sets `png_` to null. libpng does not close the stream it was lent, so that is done
  // separately.
  if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
}

void RowReader::fail() const {
  throw rt::FatalError(fmt::format("The picture {} is missing or damaged.", file_.string()));
}

PackedImage RowReader::start() {
  PackedImage image;
  image.size_ = size_;
  // True from the outset: the palette is multiplied below, and whole pixels as `read` brings them
  // in.
  image.premultiplied_ = true;
  if (indexed_) {
    png_colorp colours = nullptr;
    int count = 0;
    png_bytep opacities = nullptr;
    int opaque = 0;
    png_get_PLTE(png_, info_, &colours, &count);
    // `opaque` counts the palette entries that come with an opacity, which may be fewer than the
    // colours. With 16 colours and 3 opacities, entries 3 to 15 get 255.
    if (!png_get_tRNS(png_, info_, &opacities, &opaque, nullptr)) opaque = 0;
    image.palette_.resize(PNG_MAX_PALETTE_LENGTH);
    image.colours_ = static_cast<std::size_t>(std::clamp(count, 0, PNG_MAX_PALETTE_LENGTH));
    for (int index = 0; index < count; ++index)
      image.palette_[index] = premultiplied({colours[index].red, colours[index].green, colours[index].blue,
                                             index < opaque ? opacities[index] : std::uint8_t{255}});
  }
  // Fresh pages are zero, so rows not read yet hold index 0 or clear pixels.
  image.data_ = Pages(texelsIn(size_) * (indexed_ ? 1 : sizeof(Pixel)));
  return image;
}

int RowReader::read(PackedImage& image, int count) {
  // Stops at the last row: for a height of 100, two calls with 64 return 64 and then 100. Further
  // calls read nothing and return 100 again.
  count = std::min(count, size_.height - rows_);
  const std::size_t stride = static_cast<std::size_t>(size_.width) * (indexed_ ? 1 : sizeof(Pixel));
  std::uint8_t* first = image.data_.data() + stride * static_cast<std::size_t>(rows_);
  if (!readRows(png_, first, stride, count)) fail();
  // Indices need no work here, as `start` has multiplied their palette. Only the new rows are
  // touched, so no pixel is multiplied twice.
  if (!indexed_)
    for (std::uint8_t* at = first; at < first + stride * static_cast<std::size_t>(count);
         at += sizeof(Pixel)) {
      Pixel pixel;
      std::memcpy(&pixel, at, sizeof pixel);
      pixel = premultiplied(pixel);
      std::memcpy(at, &pixel, sizeof pixel);
    }
  return rows_ += count;
}

}  // namespace platform
