#include "platform/texture_cache.h"

#include <fmt/core.h>

#include <algorithm>

#include "runtime/error.h"

namespace platform {

const gl::Texture& TextureCache::sheet(const rt::SpriteInfo& sprite) {
  auto found = sheets_.find(&sprite);
  if (found == sheets_.end()) {
    const std::filesystem::path file = assets_ / sprite.file;
    Image image = Image::load(file);
    const int rows = (sprite.frames + sprite.columns - 1) / sprite.columns;
    if (image.size != rt::Size{sprite.columns * sprite.size.width, rows * sprite.size.height})
      throw rt::FatalError(fmt::format("The picture {} has the wrong size.", file.string()));
    found =
        sheets_.emplace(&sprite, Entry<gl::Texture>{std::make_unique<gl::Texture>(std::move(image))}).first;
  }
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
  for (const auto& [sprite, entry] : sheets_)
    bytes +=
        sizeof(Pixel) * static_cast<std::size_t>(entry.resource->size.width * entry.resource->size.height);
  return bytes;
}

}  // namespace platform
