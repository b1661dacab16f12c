#include "platform/texture_cache.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <utility>

#include "runtime/error.h"
#include "runtime/time.h"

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

Sheet::Sheet(PictureLoader& loader, const std::filesystem::path& assets, const rt::SpriteInfo& sprite,
             const Waiting& whileWaiting)
    : loader_(loader),
      whileWaiting_(whileWaiting),
      sprite_(sprite),
      file_(assets / sprite.file),
      decoding_(loader.load(file_, sprite.frames == 1 && !shared())) {}

Sheet::~Sheet() {
  // Giving pages back stops every thread of the game a moment, and the frame that lets several sheets go
  // would wait for all of them.
  if (decoding_) loader_.discard(std::move(decoding_));
  if (unpacked_) loader_.discard(std::move(unpacked_->pixels));
}

rt::Size Sheet::sizeOf(const rt::SpriteInfo& sprite) {
  const int rows = (sprite.frames + sprite.columns - 1) / sprite.columns;
  return {sprite.columns * sprite.size.width, rows * sprite.size.height};
}

const PackedImage& Sheet::image(int rows) {
  // Rather than sleep, the frame does what it will need next: what the loader has decoded meanwhile is
  // made into textures, and a picture that no thread has begun is read here.
  for (;;) {
    const std::uint64_t seen = loader_.progress();
    if (decoding_->has(rows) || decoding_->readHere()) break;
    if (!(whileWaiting_ && whileWaiting_(*this))) loader_.waitForProgress(seen);
  }
  const PackedImage& image = decoding_->upTo(rows);
  if (image.size() != sizeOf(sprite_))
    throw rt::FatalError(fmt::format("The picture {} has the wrong size.", file_.string()));
  if (rows == Decoding::allRows && !std::exchange(wholeRead_, true)) unpacked_ = decoding_->takeUnpacked();
  return image;
}

const gl::Texture& Sheet::frame(int index, bool wholePixels) {
  if (const auto found = frames_.find(index); found != frames_.end()) {
    if (!wholePixels || !found->second.palette) return found->second;
    // Made for sprites, and wanted by a shader: read again if need be, which no picture of the game needs.
    frames_.erase(found);
    if (!decoding_) {
      decoding_ = loader_.load(file_, sprite_.frames == 1 && !shared());
      wholeRead_ = false;
    }
  }
  if (index == 0 && sprite_.frames == 1) image();
  if (unpacked_ && index == 0) {
    UnpackedImage unpacked = std::move(*std::exchange(unpacked_, std::nullopt));
    if (wholePixels && !unpacked.palette.empty()) {
      UnpackedImage coloured = inColours(unpacked);
      loader_.discard(std::move(unpacked.pixels));
      unpacked = std::move(coloured);
    }
    const gl::Texture& texture = frames_.try_emplace(index, unpacked).first->second;
    loader_.discard(std::move(unpacked.pixels));
    return madeFrame(texture);
  }
  if (const PackedImage& picture = image(rowsOf(index)); !wholePixels && !picture.palette().empty()) {
    const rt::Rect area = areaOf(index);
    const auto indices = picture.indicesOf(static_cast<int>(area.x), static_cast<int>(area.y), sprite_.size);
    return madeFrame(frames_.try_emplace(index, sprite_.size, indices, picture.palette()).first->second);
  }
  return madeFrame(frames_.try_emplace(index, cut(index)).first->second);
}

const gl::Texture& Sheet::madeFrame(const gl::Texture& texture) {
  // Once every frame is a texture, the picture is only needed again by the frames of a small sheet.
  if (!shared() && std::ssize(frames_) == sprite_.frames) loader_.discard(std::exchange(decoding_, nullptr));
  return texture;
}

bool Sheet::shared() const { return texelsIn(sizeOf(sprite_)) <= mostTexelsToShare; }

Cell Sheet::cell(int index) {
  if (!shared()) return {frame(index), areaOf(0)};
  if (!whole_) {
    whole_.emplace(image().whole());
    for (int each = 0; each < sprite_.frames; ++each) solids_.push_back(solidColourOf(cut(each)));
  }
  return {*whole_, areaOf(index), solids_[index]};
}

std::size_t Sheet::prepare(int index) {
  if (!unmade(index)) return 0;
  if (!decoding_->has(shared() || sprite_.frames == 1 ? Decoding::allRows : rowsOf(index))) return 0;
  try {
    cell(index);
  } catch (const rt::FatalError&) {
    // A picture that cannot be read is reported by the first frame that shows it, not ahead of it.
    return 0;
  }
  return texelsIn(shared() ? sizeOf(sprite_) : sprite_.size) * sizeof(Pixel);
}

bool Sheet::unmade(int index) const { return shared() ? !whole_.has_value() : !frames_.contains(index); }

std::size_t Sheet::bytes() const {
  std::size_t textures = whole_ ? whole_->bytes() : 0;
  for (const auto& [index, texture] : frames_) textures += texture.bytes();
  const std::size_t unpacked = unpacked_ ? unpacked_->pixels.size() : 0;
  std::size_t packed = 0;
  if (decoding_) packed = decoding_->bytes() > 0 ? decoding_->bytes() : texelsIn(sizeOf(sprite_));
  return packed + textures + unpacked;
}

rt::Rect Sheet::areaOf(int index) const {
  const double width = sprite_.size.width, height = sprite_.size.height;
  return {index % sprite_.columns * width, index / sprite_.columns * height, width, height};
}

int Sheet::rowsOf(int index) const { return (index / sprite_.columns + 1) * sprite_.size.height; }

Image Sheet::cut(int index) {
  const rt::Rect area = areaOf(index);
  return image(rowsOf(index)).cut(static_cast<int>(area.x), static_cast<int>(area.y), sprite_.size);
}

TextureCache::TextureCache(std::filesystem::path assets) : assets_(std::move(assets)) {
  // A large picture has pages of its own, and what dropped sheets leave free inside the heap goes back to
  // the system soon after, on the loader's threads: kept for the next ones, it would add to what the game
  // holds at its peak.
  constexpr int largePicture = 3 << 20;
  mallopt(M_MMAP_THRESHOLD, largePicture);
  mallopt(M_TRIM_THRESHOLD, largePicture);
}

Sheet& TextureCache::sheet(const rt::SpriteInfo& sprite) {
  auto found = sheets_.find(&sprite);
  if (found == sheets_.end())
    found =
        sheets_
            .emplace(&sprite, Entry<Sheet>{std::make_unique<Sheet>(loader_, assets_, sprite, whileWaiting)})
            .first;
  found->second.usedIn = frame_;
  return *found->second.resource;
}

Sheet& TextureCache::fontSheet(const rt::SpriteInfo& sprite) {
  fonts_.insert(&sprite);
  return sheet(sprite);
}

void TextureCache::dropSheets() {
  std::erase_if(sheets_, [&](const auto& entry) { return !fonts_.contains(entry.first); });
  loader_.tidy();
}

const gl::Framebuffer& TextureCache::framebuffer(rt::Surface surface) {
  auto& [resource, usedIn] = surfaces_[surface.id];
  if (!resource || resource->texture.size != surface.size) {
    if (resource) spare_.push_back({std::move(resource), frame_});
    // Whatever it held is cleared by the first drawing into it.
    const auto kept = std::ranges::find_if(spare_, [&](const Entry<gl::Framebuffer>& entry) {
      return entry.resource->texture.size == surface.size;
    });
    if (kept != spare_.end()) {
      resource = std::move(kept->resource);
      spare_.erase(kept);
    } else {
      resource = std::make_unique<gl::Framebuffer>(surface.size);
    }
  }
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
  constexpr std::int64_t keptFrames = 2 * rt::framesPerSecond;
  for (auto& [id, entry] : surfaces_)
    if (entry.usedIn < frame_) spare_.push_back({std::move(entry.resource), frame_});
  std::erase_if(surfaces_, [&](const auto& entry) { return lastUse(entry) < frame_; });
  std::erase_if(spare_, [&](const auto& entry) { return entry.usedIn < frame_ - keptFrames; });
  bool dropped = false;
  while (budgetedBytes() > budget) {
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

std::size_t TextureCache::budgetedBytes() const {
  std::size_t bytes = 0;
  for (const auto& [sprite, entry] : sheets_)
    if (!fonts_.contains(sprite)) bytes += entry.resource->bytes();
  return bytes;
}

}  // namespace platform
