#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/expand.h"
#include "bake/image.h"
#include "bake/source.h"
#include "runtime/geometry.h"

namespace bake {

/// A `<sprite>`, or the content of a `<layer>`.
struct SpriteSource {
  std::string name;
  const Element* declaration = nullptr;
  const Element* content = nullptr;  ///< Another sprite's, for a mirror.
  const Element* room = nullptr;     ///< Set for a layer.
  rt::Size size;
  int frames = 1;
  rt::Vec origin;
  std::optional<rt::Rect> mask;  ///< In the picture's pixels. Unset: the drawn area.
  bool mirrored = false;

  Drawing drawing(const ArtFolder& art, int frame) const;
  Image image(const ArtFolder& art, int frame) const;
};

struct LayerSource {
  const Element* declaration = nullptr;
  std::string name;
  std::string sprite;
  int depth = 0;
  rt::Vec offset;
  rt::Vec speed;
  double parallax = 0;
  bool tileX = false;
  bool tileY = false;
  bool hidden = false;
  std::optional<int> slot;
};

struct PropSource {
  const Element* declaration = nullptr;
  std::string sprite;
  rt::Vec position;
  bool flip = false;
  std::optional<int> depth;
};

struct RoomSource {
  std::string name;
  const Element* declaration = nullptr;
  rt::Size size;
  std::vector<LayerSource> layers;
  std::vector<PropSource> props;
  std::map<std::string, rt::Rect> spots;
  std::vector<const Element*> floors;
  std::vector<const Element*> walls;

  /// The floor, then the walls if there are any. A scene has neither.
  std::vector<Drawing> ground(const ArtFolder& art) const;

  /// Row by row, whether feet may stand there. Empty for a scene.
  std::vector<bool> walkable(const ArtFolder& art) const;
};

/// The sprites and rooms that the sources declare, by name. A layer's picture is the sprite "room.layer".
struct Pictures {
  std::map<std::string, SpriteSource> sprites;
  std::map<std::string, RoomSource> rooms;

  void add(const SourceFile& file, Problems& problems);
  void addAll(ArtFolder& art, Problems& problems);

  /// Notes each layer or prop of the room that names no sprite.
  void checkSprites(const RoomSource& room, Problems& problems) const;
};

}  // namespace bake
