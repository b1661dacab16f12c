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

Pixel premultiplied(Pixel pixel) {
  if (pixel.alpha == 255) return pixel;
  const auto weighted = [&](int value) {
    return static_cast<std::uint8_t>((value * pixel.alpha + 127) / 255);
  };
  return {weighted(pixel.red), weighted(pixel.green), weighted(pixel.blue), pixel.alpha};
}

}  // namespace

void Image::save(const std::filesystem::path& png) const {
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
  png_image header{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(size.width),
                   .height = static_cast<png_uint_32>(size.height),
                   .format = PNG_FORMAT_RGBA,
                   .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&header, png.c_str(), 0, pixels.data(), 0, nullptr))
    throw std::runtime_error(fmt::format("{} cannot be written: {}.", png.string(), header.message));
}

void Image::paste(const Image& other, int left, int top) {
  const int width = std::min(other.size.width, size.width - left);
  for (int y = 0; y < std::min(other.size.height, size.height - top); ++y)
    std::copy_n(&other.at(0, y), width, &at(left, top + y));
}

Pages::Pages(std::size_t size) : size_(size) {
  void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<std::uint8_t*>(pages);
}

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
  if (png_image_begin_read_from_file(&header, png.c_str()) && header.width <= longestSide &&
      header.height <= longestSide) {
    size_ = {static_cast<int>(header.width), static_cast<int>(header.height)};
    if (header.format & PNG_FORMAT_FLAG_COLORMAP) palette_.resize(PNG_MAX_PALETTE_LENGTH);
    header.format = palette_.empty() ? PNG_FORMAT_RGBA : PNG_FORMAT_RGBA_COLORMAP;
    data_ = Pages(PNG_IMAGE_SIZE(header));
    if (png_image_finish_read(&header, nullptr, data_.data(), 0, palette_.data())) return;
  }
  png_image_free(&header);
  throw rt::FatalError(fmt::format("The picture {} is missing or damaged.", png.string()));
}

void premultiply(Image& image) {
  if (std::exchange(image.premultiplied, true)) return;
  for (Pixel& pixel : image.pixels) pixel = premultiplied(pixel);
}

void PackedImage::premultiply() {
  if (std::exchange(premultiplied_, true)) return;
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
  image.premultiplied = premultiplied_;
  copy(left, top, part, image.pixels.data());
  return image;
}

UnpackedImage PackedImage::unpacked() const {
  UnpackedImage image{size_, Pages(texelsIn(size_) * sizeof(Pixel))};
  copy(0, 0, size_, reinterpret_cast<Pixel*>(image.pixels.data()));
  return image;
}

void PackedImage::copy(int left, int top, rt::Size part, Pixel* to) const {
  for (int y = 0; y < part.height; ++y) {
    const auto first = static_cast<std::size_t>((top + y) * size_.width + left);
    Pixel* row = to + static_cast<std::ptrdiff_t>(y) * part.width;
    if (palette_.empty())
      std::memcpy(static_cast<void*>(row), &data_[first * sizeof(Pixel)], part.width * sizeof(Pixel));
    else
      std::transform(&data_[first], &data_[first] + part.width, row,
                     [&](int index) { return palette_[index]; });
  }
}

}  // namespace platform
