/*
 * Turns the elements of the SVG sources into checked records of sprites, layers and rooms, and
 * renders them on request. The records point to the elements they came from, so the loaded sources
 * must outlive them. Each declaration is read in an attempt of its own. A layer that names no
 * other sprite is itself a picture, and enters the table of sprites beside those that are declared
 * as such.
 */
#include "bake/pictures.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/raster.h"

namespace bake {
namespace {

constexpr int largestSide = 4096;
constexpr int lastSlot = 7;

std::string nameOf(const Element& element) {
  const std::string name = element.required("id");
  if (name.find_first_of(" \t/") != name.npos) element.fail("an id cannot hold a blank or a slash");
  return name;
}

rt::Size sizeOf(const Element& element, std::optional<int> width = {}, std::optional<int> height = {}) {
  const rt::Size size{element.whole("width", width), element.whole("height", height)};
  // The smaller side is held against the lower limit and the larger against the upper, so both
  // sides meet both.
  if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > largestSide)
    element.fail(fmt::format("a picture is 1 to {} pixels each way", largestSide));
  return size;
}

rt::Vec pairOf(const Element& element, std::string_view attribute, rt::Vec fallback = {}) {
  const auto values = element.numbers(attribute, 2);
  return values.empty() ? fallback : rt::Vec{values[0], values[1]};
}

rt::Vec positionOf(const Element& element) { return {element.number("x", 0), element.number("y", 0)}; }

// Absent must stay distinct from 0, since 0 is a valid slot.
std::optional<int> optionalWhole(const Element& element, std::string_view attribute) {
  return element.find(attribute) ? std::optional(element.whole(attribute)) : std::nullopt;
}

// Declared ahead because this and `readMirror` call each other.
SpriteSource readSprite(const Element& element);

SpriteSource readMirror(const Element& element, std::string_view name) {
  const auto& candidates = element.file->sprites;
  // The original may not be a mirror itself, so the call of `readSprite` below cannot lead back
  // here, even if a mirror names its own id.
  const auto original = std::ranges::find_if(
      candidates, [&](const Element* other) { return other->find("id") == name && !other->find("mirror"); });
  if (original == candidates.end())
    element.fail(fmt::format("this file draws no sprite '{}' to mirror", name));
  SpriteSource sprite = readSprite(**original);
  sprite.mirrored = true;
  // Places are measured from the left, so they turn round with the width. In a sprite 40 wide an
  // origin at 10 moves to 30, and a mask from 5 to 15 now starts at 25.
  sprite.origin.x = sprite.size.width - sprite.origin.x;
  if (sprite.mask) sprite.mask->x = sprite.size.width - sprite.mask->right();
  return sprite;
}

SpriteSource readSprite(const Element& element) {
  SpriteSource sprite;
  if (const auto original = element.find("mirror")) {
    sprite = readMirror(element, *original);
  } else {
    sprite.content = &element;
    sprite.size = sizeOf(element);
    sprite.frames = element.whole("frames", 1);
    if (sprite.frames < 1) element.fail("a sprite has at least one frame");
  }
  // Name and declaration are set after the copy, so a mirror carries its own and its faults point
  // to its own element.
  sprite.name = nameOf(element);
  sprite.declaration = &element;
  // An origin or mask given on the mirror itself replaces the turned one and is not turned again.
  sprite.origin = pairOf(element, "origin", sprite.origin);
  if (const auto mask = element.numbers("mask", 4); !mask.empty())
    sprite.mask = {mask[0], mask[1], mask[2], mask[3]};
  return sprite;
}

LayerSource readLayer(const Element& element, const std::string& room) {
  LayerSource layer;
  layer.declaration = &element;
  layer.name = nameOf(element);
  // Without a `sprite` attribute, layer `fog` of room `attic` gets the name `attic.fog`, under
  // which `pictureOf` declares its picture.
  layer.sprite = element.find("sprite").value_or(room + "." + layer.name);
  layer.depth = element.whole("depth");
  layer.offset = positionOf(element);
  layer.speed = pairOf(element, "speed");
  layer.parallax = element.number("parallax", 0);
  const std::string_view tile = element.find("tile").value_or("");
  layer.tileX = tile == "x" || tile == "xy";
  layer.tileY = tile == "y" || tile == "xy";
  // Some other word leaves both directions off, which is how it is told from an absent attribute.
  if (!tile.empty() && !layer.tileX && !layer.tileY) element.fail("'tile' is x, y or xy");
  layer.hidden = element.flag("hidden");
  layer.slot = optionalWhole(element, "slot");
  if (layer.slot && (*layer.slot < 0 || *layer.slot > lastSlot))
    element.fail(fmt::format("'slot' is 0 to {}", lastSlot));
  return layer;
}

void readRoomContent(const Element& parent, RoomSource& room) {
  for (const Element& element : parent.children) {
    if (element.tag == "layer") {
      const LayerSource layer = readLayer(element, room.name);
      // Layers stay in a vector, which keeps their order in the file, so a repeated name has to be
      // looked for.
      if (std::ranges::count(room.layers, layer.name, &LayerSource::name) > 0)
        element.fail(fmt::format("the room already has a layer '{}'", layer.name));
      room.layers.push_back(layer);
    } else if (element.tag == "prop") {
      room.props.push_back({&element, element.required("sprite"), positionOf(element), element.flag("flip"),
                            optionalWhole(element, "depth")});
    } else if (element.tag == "spot") {
      const rt::Vec corner = positionOf(element);
      const rt::Rect area{corner.x, corner.y, element.number("width", 0), element.number("height", 0)};
      if (!room.spots.emplace(nameOf(element), area).second)
        element.fail(fmt::format("the room already has a spot '{}'", nameOf(element)));
    } else if (element.tag == "floor") {
      room.floors.push_back(&element);
    } else if (element.tag == "walls") {
      room.walls.push_back(&element);
    } else if (element.tag == "g" && !element.find("transform")) {
      // A plain group only bundles elements, so its content is read as if it stood in the room
      // itself. A group with a transform would move its content, which the positions read here do
      // not take into account, so it fails below.
      readRoomContent(element, room);
    } else if (element.tag != "defs") {
      element.fail(fmt::format("<{}> must be inside a layer", element.tag));
    }
  }
}

RoomSource readRoom(const Element& element) {
  RoomSource room;
  room.name = nameOf(element);
  room.declaration = &element;
  room.size = sizeOf(element);
  readRoomContent(element, room);
  // `walkable` takes the first drawing of `ground` for the floor, which holds only if walls never
  // come without one.
  if (room.floors.empty() && !room.walls.empty()) room.walls.front()->fail("walls need a floor");
  return room;
}

SpriteSource pictureOf(const LayerSource& layer, const RoomSource& room) {
  SpriteSource sprite;
  sprite.name = layer.sprite;
  sprite.declaration = sprite.content = layer.declaration;
  sprite.room = room.declaration;
  // A layer without a size of its own is as large as its room.
  sprite.size = sizeOf(*layer.declaration, room.size.width, room.size.height);
  return sprite;
}

template <typename Source>
const Source& insert(std::map<std::string, Source>& table, const Source& source) {
  // An entry that exists is left as it is, so the first declaration stays and the later one fails.
  // Map entries do not move, so the returned reference stays good while others are added.
  const auto [entry, isNew] = table.emplace(source.name, source);
  if (!isNew)
    source.declaration->fail(fmt::format("'{}' is already declared at {}", source.name,
                                         entry->second.declaration->where().text()));
  return entry->second;
}

}  // namespace

Drawing SpriteSource::drawing(const ArtFolder& art, int frame) const {
  // A layer takes its lamps from its room, a sprite from its own element.
  return expand(art, {content}, room ? *room : *content, size, frame);
}

Image SpriteSource::image(const ArtFolder& art, int frame) const {
  // The drawing is that of the original, unturned; the mirroring is done on the finished pixels.
  const Image drawn = rasterise(drawing(art, frame), art.palette());
  return mirrored ? drawn.mirrored() : drawn;
}

std::vector<Drawing> RoomSource::ground(const ArtFolder& art) const {
  std::vector<Drawing> drawings;
  // Floors come before walls, and an empty group gives no drawing, so the result holds two
  // drawings at most.
  for (const auto* shapes : {&floors, &walls})
    if (!shapes->empty()) drawings.push_back(expand(art, *shapes, *declaration, size, 0));
  return drawings;
}

std::vector<bool> RoomSource::walkable(const ArtFolder& art) const {
  const std::vector<Drawing> drawings = ground(art);
  if (drawings.empty()) return {};
  const Image floor = rasterise(drawings[0], art.palette());
  // Without walls a clear picture takes their place, so that wherever some floor is drawn the cell
  // can be walked on.
  const Image wall = drawings.size() > 1 ? rasterise(drawings[1], art.palette()) : Image(size);
  std::vector<bool> cells;
  // Cells go row by row, so x, y is at y * width + x. Floor must be more opaque than wall: 255
  // against 0 can be walked on, 255 against 255 cannot.
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x) cells.push_back(floor.at(x, y).alpha > wall.at(x, y).alpha);
  return cells;
}

void Pictures::add(const SourceFile& file, Problems& problems) {
  for (const Element* element : file.sprites)
    problems.attempt([&] { insert(sprites, readSprite(*element)); });
  for (const Element* element : file.rooms)
    problems.attempt([&] {
      // This refers to the copy in the table, since the room that was read is gone after this
      // statement. The room goes in first and stays even if one of its layers fails.
      const RoomSource& room = insert(rooms, readRoom(*element));
      for (const LayerSource& layer : room.layers)
        if (!layer.declaration->find("sprite")) insert(sprites, pictureOf(layer, room));
    });
}

void Pictures::addAll(ArtFolder& art, Problems& problems) {
  // The files come in sorted order, so of two equal names the same one is refused on every run.
  for (const fs::path& path : filesUnder(art.path(), ".svg"))
    problems.attempt([&] { add(art.load(path), problems); });
}

// To be called once all files are added, since a room may use a sprite from a file that is read
// later.
void Pictures::checkSprites(const RoomSource& room, Problems& problems) const {
  const auto check = [&](const auto& user) {
    if (!sprites.contains(user.sprite))
      problems.add(SourceError(user.declaration->where(), fmt::format("unknown sprite '{}'", user.sprite)));
  };
  std::ranges::for_each(room.layers, check);
  std::ranges::for_each(room.props, check);
}

}  // namespace bake
