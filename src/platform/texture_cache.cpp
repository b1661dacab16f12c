#include "platform/texture_cache.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <utility>

#include "runtime/error.h"

namespace platform {
namespace {

constexpr std::size_t mostTexelsToShare = 32 * 32;

std::size_t texelsIn(rt::Size size) { return static_cast<std::size_t>(size.width * size.height); }

std::optional<Pixel> solidColourOf(const Image& image) {
  const Pixel first = image.pixels.front();
  const bool solid =
      first.alpha == 255 && std::ranges::count(image.pixels, first) == std::ssize(image.pixels);
  return solid ? std::optional(first) : std::nullopt;
}

}  // namespace

Sheet::Sheet(PictureLoader& loader, const std::filesystem::path& assets, const rt::SpriteInfo& sprite)
    : loader_(loader),
      sprite_(sprite),
      file_(assets / sprite.file),
      decoding_(loader.load(file_, sprite.frames == 1 && texelsIn(sizeOf(sprite)) > mostTexelsToShare)) {}

rt::Size Sheet::sizeOf(const rt::SpriteInfo& sprite) {
  const int rows = (sprite.frames + sprite.columns - 1) / sprite.columns;
  return {sprite.columns * sprite.size.width, rows * sprite.size.height};
}

const PackedImage& Sheet::image() {
  if (image_) return *image_;
  // Only a failure leaves it unset, and that has been reported once already.
  if (!decoding_.valid())
    throw rt::FatalError(fmt::format("The picture {} is missing or damaged.", file_.string()));
  LoadedPicture loaded = decoding_.get();
  if (loaded.packed.size() != sizeOf(sprite_))
    throw rt::FatalError(fmt::format("The picture {} has the wrong size.", file_.string()));
  unpacked_ = std::move(loaded.whole);
  return image_.emplace(std::move(loaded.packed));
}

const gl::Texture& Sheet::frame(int index) {
  if (const auto found = frames_.find(index); found != frames_.end()) return found->second;
  image();
  if (unpacked_ && index == 0) {
    UnpackedImage unpacked = std::move(*std::exchange(unpacked_, std::nullopt));
    const gl::Texture& texture = frames_.try_emplace(index, unpacked).first->second;
    loader_.discard(std::move(unpacked.pixels));
    return texture;
  }
  return frames_.try_emplace(index, cut(index)).first->second;
}

Cell Sheet::cell(int index) {
  if (texelsIn(sizeOf(sprite_)) > mostTexelsToShare) return {frame(index), areaOf(0)};
  if (!whole_) {
    whole_.emplace(image().whole());
    for (int each = 0; each < sprite_.frames; ++each) solids_.push_back(solidColourOf(cut(each)));
  }
  return {*whole_, areaOf(index), solids_[index]};
}

std::size_t Sheet::bytes() const {
  const std::size_t texels = frames_.size() * texelsIn(sprite_.size) + (whole_ ? texelsIn(whole_->size) : 0);
  const std::size_t unpacked = unpacked_ ? unpacked_->pixels.size() : 0;
  return (image_ ? image_->bytes() : texelsIn(sizeOf(sprite_))) + texels * sizeof(Pixel) + unpacked;
}

rt::Rect Sheet::areaOf(int index) const {
  const double width = sprite_.size.width, height = sprite_.size.height;
  return {index % sprite_.columns * width, index / sprite_.columns * height, width, height};
}

Image Sheet::cut(int index) {
  const rt::Rect area = areaOf(index);
  return image().cut(static_cast<int>(area.x), static_cast<int>(area.y), sprite_.size);
}

TextureCache::TextureCache(std::filesystem::path assets) : assets_(std::move(assets)) {
  // The memory of dropped textures is kept for the next ones: getting it anew from the system takes longer
  // than filling them. The budget bounds what is kept, and what dropped sheets leave free inside the heap
  // goes back soon after, on the loader's threads.
  mallopt(M_MMAP_THRESHOLD, budget / 4);
  mallopt(M_TRIM_THRESHOLD, 2 * budget);
}

Sheet& TextureCache::sheet(const rt::SpriteInfo& sprite) {
  auto found = sheets_.find(&sprite);
  if (found == sheets_.end())
    found = sheets_.emplace(&sprite, Entry<Sheet>{std::make_unique<Sheet>(loader_, assets_, sprite)}).first;
  found->second.usedIn = frame_;
  return *found->second.resource;
}

Sheet& TextureCache::fontSheet(const rt::SpriteInfo& sprite) {
  fonts_.insert(&sprite);
  return sheet(sprite);
}

void TextureCache::dropSheets() {
  std::erase_if(sheets_, [&](const auto& entry) { return !fonts_.contains(entry.first); });
}

const gl::Framebuffer& TextureCache::framebuffer(rt::Surface surface) {
  auto& [resource, usedIn] = surfaces_[surface.id];
  if (!resource || resource->texture.size != surface.size)
    resource = std::make_unique<gl::Framebuffer>(surface.size);
  usedIn = frame_;
  return *resource;
}

const gl::Texture* TextureCache::contentOf(rt::Surface surface) {
  const auto found = surfaces_.find(surface.id);
  if (found == surfaces_.end()) return nullptr;
  found->second.usedIn = frame_;
  return &found->second.resource->texture;
}

void TextureCache::endFrame() {
  const auto lastUse = [](const auto& entry) { return entry.second.usedIn; };
  std::erase_if(surfaces_, [&](const auto& entry) { return lastUse(entry) < frame_; });
  bool dropped = false;
  while (sheetBytes() > budget) {
    auto oldest = sheets_.end();
    for (auto entry = sheets_.begin(); entry != sheets_.end(); ++entry)
      if (!fonts_.contains(entry->first) && (oldest == sheets_.end() || lastUse(*entry) < lastUse(*oldest)))
        oldest = entry;
    if (oldest == sheets_.end() || lastUse(*oldest) == frame_) break;
    sheets_.erase(oldest);
    dropped = true;
  }
  if (dropped) loader_.tidy();
  ++frame_;
}

std::size_t TextureCache::sheetBytes() const {
  std::size_t bytes = 0;
  for (const auto& [sprite, entry] : sheets_) bytes += entry.resource->bytes();
  return bytes;
}

}  // namespace platform
