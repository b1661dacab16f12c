#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/name.h"

namespace rt {

struct SpriteInfo {
  std::string name;
  std::string file;  ///< The PNG, relative to the asset folder; frames run in rows of `columns`.
  Size size;         ///< Of one frame.
  int frames = 1;
  int columns = 1;
  Vec origin;
  Rect mask;  ///< The contact rectangle, relative to the origin.
};

/// One picture of a room. The running room has its own copy, which objects may change.
struct Layer {
  std::string name;
  Sprite image;
  int depth = 0;
  Vec offset;
  Vec speed;            ///< Added to the offset every frame.
  double parallax = 0;  ///< 0 stays with the room, 1 with the camera.
  bool tileX = false;
  bool tileY = false;
  bool visible = true;
  double alpha = 1;
  std::optional<int> slot;
};

struct Prop {
  Sprite sprite;
  Vec position;
  bool flip = false;
  std::optional<int> depth;  ///< Unset: sorted against the player.
};

/// What a room's picture says about it.
struct PlanInfo {
  std::string name;
  Size size;
  std::vector<Layer> layers;
  std::vector<Prop> props;
  std::map<std::string, Rect, std::less<>> spots;  ///< A point is a rectangle of no size.
  std::vector<bool> floor;                         ///< Row by row; empty in a scene.

  /// Whether feet may not stand here. A plan without a floor blocks nothing.
  bool blocked(Vec point) const;
};

struct Glyph {
  Rect source;  ///< In the font's sheet, in its own pixels.
  Vec offset;   ///< From the pen, at the top of the line, in the sheet's pixels.
  int advance = 0;
  int scale = 1;  ///< Drawn pixels per sheet pixel; applies to the offset and the advance too.
};

struct FontInfo {
  std::string name;
  Sprite sheet;    ///< White glyphs on clear.
  int height = 0;  ///< Of a line, in drawn pixels.
  std::map<char32_t, Glyph> glyphs;

  /// The glyph of a character, or the question mark when the font lacks it.
  const Glyph& glyph(char32_t character) const;
};

struct SoundInfo {
  std::string name;
  std::string file;
  double seconds = 0;
};

/// Everything that the game logic knows about the baked assets. It holds no pixels and no samples.
class Catalog {
 public:
  Catalog() = default;
  Catalog(Catalog&&) = default;
  Catalog& operator=(Catalog&&) = default;

  /// Reads the indexes that the bake wrote into `folder`. Throws FatalError naming a damaged file.
  static Catalog load(const std::string& folder);

  /// Each returns the name as the catalog keeps it. A number that is taken throws FatalError.
  Sprite add(SpriteInfo sprite);
  Plan add(PlanInfo plan);
  Font add(FontInfo font);
  void add(SoundInfo sound);

  /// Each throws FatalError naming what is missing.
  const SpriteInfo& operator[](Sprite sprite) const;
  const PlanInfo& operator[](Plan plan) const;
  const FontInfo& operator[](Font font) const;

  /// For names that are put together or read from a file. Unset when there is no such asset.
  Sprite findSprite(std::string_view name) const { return findSprite(numberOf(name)); }
  Sprite findSprite(std::uint32_t number) const;
  Plan findPlan(std::string_view name) const;
  const SoundInfo* findSound(std::string_view name) const;

  const std::string& folder() const { return folder_; }
  const std::map<std::uint32_t, SpriteInfo>& sprites() const { return sprites_; }
  const std::map<std::uint32_t, PlanInfo>& plans() const { return plans_; }
  const std::map<std::uint32_t, FontInfo>& fonts() const { return fonts_; }

 private:
  std::string folder_;
  std::map<std::uint32_t, SpriteInfo> sprites_;
  std::map<std::uint32_t, PlanInfo> plans_;
  std::map<std::uint32_t, FontInfo> fonts_;
  std::map<std::string, SoundInfo, std::less<>> sounds_;
};

}  // namespace rt
