#include "platform/texture_cache.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>

#include "runtime/error.h"

namespace platform {

Sheet::Sheet(const std::filesystem::path& assets, const rt::SpriteInfo& sprite)
    : sprite_(sprite), image_(assets / sprite.file) {
  const int rows = (sprite.frames + sprite.columns - 1) / sprite.columns;
  if (image_.size() != rt::Size{sprite.columns * sprite.size.width, rows * sprite.size.height})
    throw rt::FatalError(fmt::format("The picture {} has the wrong size.", (assets / sprite.file).string()));
}

const gl::Texture& Sheet::frame(int index) {
  const rt::Size size = sprite_.size;
  if (!frames_.contains(index))
    frames_.try_emplace(
        index, image_.cut(index % sprite_.columns * size.width, index / sprite_.columns * size.height, size));
  return frames_.at(index);
}

std::size_t Sheet::bytes() const {
  return image_.bytes() + frames_.size() * sizeof(Pixel) * sprite_.size.width * sprite_.size.height;
}

TextureCache::TextureCache(std::filesystem::path assets) : assets_(std::move(assets)) {
  // Left to itself the allocator raises this limit, and then keeps the memory of dropped sheets.
  constexpr int leastBlockToGiveBack = 128 << 10;
  mallopt(M_MMAP_THRESHOLD, leastBlockToGiveBack);
}

Sheet& TextureCache::sheet(const rt::SpriteInfo& sprite) {
  auto found = sheets_.find(&sprite);
  if (found == sheets_.end())
    found = sheets_.emplace(&sprite, Entry<Sheet>{std::make_unique<Sheet>(assets_, sprite)}).first;
  found->second.usedIn = frame_;
  return *found->second.resource;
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
  while (sheetBytes() > budget) {
    const auto oldest = std::ranges::min_element(sheets_, {}, lastUse);
    if (lastUse(*oldest) == frame_) break;
    sheets_.erase(oldest);
  }
  ++frame_;
}

std::size_t TextureCache::sheetBytes() const {
  std::size_t bytes = 0;
  for (const auto& [sprite, entry] : sheets_) bytes += entry.resource->bytes();
  return bytes;
}

}  // namespace platform
