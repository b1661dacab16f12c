#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/gl.h"
#include "platform/picture_loader.h"
#include "runtime/draw_list.h"

namespace platform {

/// Where a frame lies, and whether it can be drawn more cheaply than most.
struct Cell {
  const gl::Texture& texture;
  rt::Rect source;  ///< In texels.
  /// The colour of a frame that is all of one opaque colour.
  std::optional<Pixel> solid;
};

/// A sprite's frames. Its picture is decoded away from the caller from the moment the sheet is made, from
/// the top down, and each frame becomes a texture when it is first drawn, which spreads the cost of a
/// full-screen animation over its length: its first frame waits only for the rows that it lies in. A sheet of
/// one large frame is unpacked with its decoding, so that only the copy into the texture is left to the
/// caller.
class Sheet {
 public:
  /// What a frame does while a sheet waits for rows of its picture: one piece of work on another sheet
  /// that it needs, if there is any. Returns whether it did some.
  using Waiting = std::function<bool(const Sheet& waiting)>;

  Sheet(PictureLoader& loader, const std::filesystem::path& assets, const rt::SpriteInfo& sprite,
        const Waiting& whileWaiting);
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;
  /// Its picture's pages go back on the loader's threads.
  ~Sheet();

  /// Each waits for the picture. Throws FatalError when the file is missing or is not what the catalog
  /// describes.
  /// A texture of its own, as anything turned, filtered or repeated needs. A large picture with a palette
  /// keeps it there, as only the painter's own sprites can read it: `wholePixels` asks for the colours
  /// themselves, as a shader reads them.
  const gl::Texture& frame(int index, bool wholePixels = false);
  /// The frames of a small sheet share one texture, so that the slices of a panel are drawn at once.
  Cell cell(int index);
  /// Until the picture has been waited for, as much as it would take at a byte to the pixel.
  std::size_t bytes() const;
  /// Makes the texture that drawing the frame would make, if the picture has been decoded by now and
  /// the texture is not made yet; it never waits. Returns the bytes that it gave the driver.
  std::size_t prepare(int index);
  /// Whether drawing the frame would make a texture.
  bool unmade(int index) const;
  /// Reads the picture on the calling thread if no other has begun it. Returns whether it did.
  bool readHere() { return decoding_ && decoding_->readHere(); }

 private:
  static rt::Size sizeOf(const rt::SpriteInfo& sprite);
  bool shared() const;
  /// Waits for the picture's first `rows` rows.
  const PackedImage& image(int rows = Decoding::allRows);
  rt::Rect areaOf(int index) const;
  /// The rows that the frame needs.
  int rowsOf(int index) const;
  Image cut(int index);
  /// Lets the picture go once it is no longer needed.
  const gl::Texture& madeFrame(const gl::Texture& texture);

  PictureLoader& loader_;
  const Waiting& whileWaiting_;
  const rt::SpriteInfo& sprite_;
  std::filesystem::path file_;
  std::shared_ptr<Decoding> decoding_;  ///< Until every frame is a texture.
  bool wholeRead_ = false;
  std::optional<UnpackedImage> unpacked_;  ///< The one frame, until it becomes a texture.
  std::map<int, gl::Texture> frames_;
  std::optional<gl::Texture> whole_;
  std::vector<std::optional<Pixel>> solids_;  ///< Of each frame in `whole_`.
};

/// Sprite sheets and surfaces, each made when it is first needed and kept to the end of that frame at least.
class TextureCache {
 public:
  /// For the sheets besides the fonts': enough for the interface, the player and what most rooms share.
  /// The fonts together take nearly as much as a budget that counted them could hold, which would leave
  /// room for nothing that the frame does not show.
  static constexpr std::size_t budget = 4 << 20;

  explicit TextureCache(std::filesystem::path assets);

  /// Starts decoding its picture, if that has not begun.
  Sheet& sheet(const rt::SpriteInfo& sprite);
  /// Whether its sheet is made, and its picture decoding or decoded.
  bool has(const rt::SpriteInfo& sprite) const { return sheets_.contains(&sprite); }
  /// The same for the sheet of a font. As the words of every room need it, it stays through a flush and
  /// over the budget: decoded again, it would hold up the first frame that shows text.
  Sheet& fontSheet(const rt::SpriteInfo& sprite);
  /// May change which framebuffer is bound.
  const gl::Framebuffer& framebuffer(rt::Surface surface);
  /// Null when nothing has been drawn into it.
  const gl::Texture* contentOf(rt::Surface surface);

  /// Drops the surfaces that this frame did not use, and the longest unused sheets over the budget. A
  /// dropped surface's framebuffer is kept for a while, for the next surface of its size.
  void endFrame();
  /// All but the fonts'.
  void dropSheets();
  std::size_t sheetBytes() const;
  /// Those that the budget counts.
  std::size_t budgetedBytes() const;

  /// Called while a sheet waits for its picture.
  Sheet::Waiting whileWaiting;

 private:
  template <typename Resource>
  struct Entry {
    std::unique_ptr<Resource> resource;
    std::int64_t usedIn = 0;
  };

  std::filesystem::path assets_;
  PictureLoader loader_;  ///< Outlives the sheets, which may still wait for it.
  std::map<const rt::SpriteInfo*, Entry<Sheet>> sheets_;
  std::set<const rt::SpriteInfo*> fonts_;
  std::map<int, Entry<gl::Framebuffer>> surfaces_;
  /// Framebuffers that no surface has, with the frame in which they were let go: made anew, a large one
  /// costs the frame that first draws into it as much again as its drawing, as when the room shows again
  /// after a fade in which nothing was drawn into them.
  std::vector<Entry<gl::Framebuffer>> spare_;
  std::int64_t frame_ = 0;
};

}  // namespace platform
